#include "fuzz/steps.h"

#include <algorithm>
#include <cstdint>
#include <random>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace {

using namespace std::string_view_literals;

constexpr std::string_view MARK = "\n@@";

std::minstd_rand dice;

size_t below(size_t bound) { return dice() % bound; }

const auto& one_of(const auto& choices) { return choices[below(std::size(choices))]; }

/// Early steps set the scene, and most changes to them only spoil it.
size_t late_place(size_t count) { return std::max({below(count), below(count), below(count)}); }

void mutate_freely(Step& step) {
    constexpr size_t MOST_GROWTH = 300;

    const size_t size = std::max<size_t>(step.bytes.size(), 1);
    step.bytes.resize(size + MOST_GROWTH);
    step.bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(step.bytes.data()), size, step.bytes.size()));
}

/// A packet keeps its code and its length, and so is still understood.
void mutate_field(Step& step) {
    constexpr std::string_view extremes[] = {"\0"sv,
                                             "\xFF",
                                             "\x7F",
                                             "\x80",
                                             "\xFF\xFF",
                                             "\x7F\xFF",
                                             "\x80\0"sv,
                                             "\xFF\xFF\xFF\xFF",
                                             "\x7F\xFF\xFF\xFF",
                                             "\x80\0\0\0"sv};
    if (step.kind != SERVER_SENDS || step.bytes.size() < 2) return mutate_freely(step);

    const size_t at = 1 + below(step.bytes.size() - 1);
    const std::string field(below(2) ? one_of(extremes) : std::string(1, dice() >> below(4) & 0xFF >> below(6)));
    field.copy(&step.bytes[at], step.bytes.size() - at);
}

Steps passage_of(const Steps& steps, size_t longest) {
    const size_t first = late_place(steps.size());
    return {steps.begin() + first, steps.begin() + std::min(first + 1 + below(longest), steps.size())};
}

/// What to put between two steps.
Steps newcomers(const Steps& steps, const std::vector<Steps>& seeds) {
    switch (below(6)) {
    case 0: return {{PLAYER_TYPES, std::string(1, 1 + below(127))}};
    case 1: return passage_of(one_of(seeds), 12);
    case 2: return Steps(1 + below(below(8) ? 3 : 130), steps[late_place(steps.size())]);
    }

    Step step = one_of(seeds.front());
    for (size_t changes = below(4); changes > 0; changes--) below(4) ? mutate_field(step) : mutate_freely(step);
    return {step};
}

} // namespace

Steps steps_in(std::string_view input) {
    Steps steps;
    for (size_t start = input.find(MARK), end; start != input.npos; start = end) {
        start += MARK.size();
        end = input.find(MARK, start);
        const std::string_view step = input.substr(start, end - start);
        if (!step.empty()) steps.push_back({step.front(), std::string(step.substr(1))});
    }
    return steps;
}

std::string input_of(const Steps& steps) {
    std::string input;
    for (const Step& step : steps) input.append(MARK).append(1, step.kind).append(step.bytes);
    return input;
}

Steps sent(const std::vector<std::string>& packets) {
    Steps steps;
    for (const std::string& bytes : packets) steps.push_back({SERVER_SENDS, bytes});
    return steps;
}

Steps typed(std::string_view keys) {
    Steps steps;
    for (char key : keys) steps.push_back({PLAYER_TYPES, {key}});
    return steps;
}

Steps operator+(Steps first, const Steps& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void mutate(Steps& steps, const std::vector<Steps>& seeds, unsigned random_seed) {
    dice.seed(random_seed);

    // Starting a run costs more than many steps do, so each run tries several changes.
    for (size_t changes = 1 + below(8); changes > 0; changes--) {
        if (steps.empty()) steps = one_of(seeds);

        const auto place = steps.begin() + late_place(steps.size());
        switch (below(8)) {
        case 0: steps.erase(place); break;
        case 1: mutate_freely(*place); break;
        case 2: mutate_field(*place); break;
        default:
            const Steps more = newcomers(steps, seeds);
            steps.insert(steps.begin() + 1 + below(steps.size()), more.begin(), more.end());
        }
    }
}
