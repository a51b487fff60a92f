#include "fuzz/snapshot.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// From snapshot.ld.
extern "C" uint64_t own_variables_start[], own_variables_end[];

extern "C" void __real_free(void* block);
extern "C" int __real___cxa_atexit(void (*destroy)(void*), void* object, void* module);

namespace {

/// Inverted, so that the leak check does not take the ledger for the owner of every block.
using Address = uintptr_t;

Address address_of(void* block) { return ~reinterpret_cast<uintptr_t>(block); }
char* block_at(Address address) { return reinterpret_cast<char*>(~address); }

/// By address; the content only of the blocks in the snapshot.
using Blocks = std::unordered_map<Address, std::string>;

struct Ledger {
    Blocks fresh; // allocated since the program, or the run, began
    Blocks kept;
    std::vector<uint64_t> variables;
};

/// Off between runs, when libFuzzer allocates, and while the ledger itself does. Being of the thread, it is no part of
/// the snapshot.
thread_local bool recording = true;

Ledger* the_ledger = nullptr; // never destroyed, since others free their blocks until the very end

void with_ledger(auto work) {
    const bool was_recording = std::exchange(recording, false);
    if (!the_ledger) the_ledger = new Ledger;
    work(*the_ledger);
    recording = was_recording;
}

/// Word by word and unchecked, since the sanitizer's guard zones lie between the variables.
__attribute__((no_sanitize("address", "undefined"))) void copy_variables(const volatile uint64_t* from, uint64_t* to) {
    std::ptrdiff_t count = own_variables_end - own_variables_start;
    while (count-- > 0) *to++ = *from++;
}

void* allocate(size_t size) {
    void* block = std::malloc(size);
    if (recording) with_ledger([&](Ledger& ledger) { ledger.fresh[address_of(block)]; });
    return block;
}

/// A block of the snapshot is needed again, so it only looks freed.
void release(void* block) {
    if (!recording) return __real_free(block);
    with_ledger([&](Ledger& ledger) {
        if (ledger.fresh.erase(address_of(block)) || !ledger.kept.contains(address_of(block)))
            return __real_free(block);
        __asan_poison_memory_region(block, __sanitizer_get_allocated_size(block));
    });
}

} // namespace

void snapshot::take() {
    recording = false;
    with_ledger([](Ledger& ledger) {
        ledger.kept.swap(ledger.fresh);
        for (auto& [address, content] : ledger.kept)
            content.assign(block_at(address), __sanitizer_get_allocated_size(block_at(address)));

        ledger.variables.resize(own_variables_end - own_variables_start);
        copy_variables(own_variables_start, ledger.variables.data());
    });
}

void snapshot::begin_run() { recording = true; }

void snapshot::restore() {
    recording = false;
    with_ledger([](Ledger& ledger) {
        for (const auto& [address, nothing] : std::exchange(ledger.fresh, {})) __real_free(block_at(address));
        for (const auto& [address, content] : ledger.kept) {
            __asan_unpoison_memory_region(block_at(address), content.size());
            content.copy(block_at(address), content.size());
        }
        copy_variables(ledger.variables.data(), own_variables_start);
    });
}

void* operator new(size_t size) { return allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](size_t size) { return allocate(size); }
void operator delete(void* block) noexcept { release(block); }
void operator delete(void* block, size_t) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete[](void* block, size_t) noexcept { release(block); }

// The interpreter's allocator uses these two, whose calls the linker sends here.
extern "C" void __wrap_free(void* block) { release(block); }

extern "C" void* __wrap_realloc(void* old_block, size_t size) {
    void* block = allocate(size);
    if (!old_block) return block;

    std::memcpy(block, old_block, std::min(size, __sanitizer_get_allocated_size(old_block)));
    release(old_block);
    return block;
}

/// A local static that a run has constructed is gone with the run, and must not be destroyed at exit.
extern "C" int __wrap___cxa_atexit(void (*destroy)(void*), void* object, void* module) {
    const bool in_run = recording && the_ledger && !the_ledger->variables.empty();
    return in_run ? 0 : __real___cxa_atexit(destroy, object, module);
}
