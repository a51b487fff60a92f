/*
 * Answers the wizard's questions and compares the action it assembles, which is written as the
 * keys the player would have typed. The first letter picks a kind of command, further answers
 * supply names, directions or numbers, and the next key becomes the trigger. Pressing % at that
 * point chains another command instead. Two tests also press the finished macro, to see that the
 * assembled keys do what was chosen.
 */
#include "settings/macro_wizard.h"

#include "model/options.h"
#include "model/player.h"
#include "settings/macro_binding.h"
#include "support/rig.h"

namespace {

constexpr std::string_view F1 = "\x1Fx3B\r";

struct Wizard : Playing {
    using Cases = std::initializer_list<std::pair<const char*, const char*>>;

    /// Each case is what the player types in the first two steps, and the action that F1 has afterwards.
    void expect_actions(Cases cases) {
        for (const auto& [answers, action] : cases) {
            // Forgetting the previous macro makes sure that the one found below comes from this
            // case.
            macro_wipe();
            start(macro_wizard);
            type(answers);
            keys(F1);
            // Has to stop the test, since the next line reads through the pointer.
            ASSERT_TRUE(macro_find(F1)) << answers;
            EXPECT_EQ(macro_find(F1)->action, action);
        }
    }
};

TEST_F(Wizard, AMacroSendsItsCommandsWhenItsKeyIsPressed) {
    // The first potion is a decoy: the macro must find its item by name, and the packet must name
    // slot 1.
    give(0, TV_POTION, "a Potion of Speed");
    give(1, TV_POTION, "a Potion of Cure Light Wounds");
    give(2, TV_WAND, "a Wand of Magic Missiles");

    // % opens the menu and z the wizard. The second % chains the wand to the potion, and d6 aims
    // it in direction 6.
    type("%zaCure Light\r%laMagic Mis\rd6");
    keys(F1);
    EXPECT_EQ(last_message(), "Created a new hybrid macro.");
    type("\e");
    EXPECT_EQ(server.received(), "");

    keys(F1);
    EXPECT_EQ(server.received(), packet(PKT_CLEAR_BUFFER, PKT_QUAFF, i16{1}, PKT_AIM, i16{2}, 6));
}

TEST_F(Wizard, AMacroCanLoadAMacroFile) {
    put_file("user/other.prf", "A:R\nH:z\n");
    type("%zoother.prf\r");
    keys(F1);
    // Leaves the menu first, because the same key would otherwise be read by the menu instead of
    // running the macro.
    type("\e");

    keys(F1);
    EXPECT_TRUE(macro_find("z"));
    EXPECT_THAT(screen(), Not(HasSubstr("Interact with Macros")));
}

TEST_F(Wizard, EveryChoiceBuildsItsAction) {
    // An empty answer leaves its part out: "g" without a number ends in a bare c, so the question
    // is left to the game, and an empty second name after "Kit" adds nothing. A percent sign
    // inside a name has to survive unchanged, and \e typed as text becomes a real Escape.
    expect_actions({
        {"aCure Light\r", "\e)q@Cure Light\r"},
        {"b*tele\r", "\e)r@*tele\r"},
        {"cc", "\e)f*t"},
        {"C{bad}\rc", "\e)v@{bad}\r*t"},
        {"dX\r", "\e)m@11\r@X\r"},
        {"DX\r", "\e)m@3\r@X\r"},
        {"eX\rc", "\e)m@11\r@X\r*t"},
        {"EX\rc", "\e)m@3\r@X\r*t"},
        {"f0\r24\r2\r", "\e)*tm@3\rf-"},
        {"g37\r", "\e)m@3\rc37\r"},
        {"g\r", "\e)m@3\rc"},
        {"Gzd", "\e)m@3\rd@Fire\r"},
        {"G*", "\e)m@3\rd@None\r"},
        {"iX\r", "\e)m@5\r@X\r"},
        {"Ib", "\e)m@13\rb"},
        {"jX\r", "\e)m@6\r@X\r"},
        {"kKit\rShot\r", "\e)m@10\r@Kit\r@Shot\r"},
        {"kKit\r\r", "\e)m@10\r@Kit\r"},
        {"lbX\r", "\e)u@X\r"},
        {"lcX\r", "\e)z@X\r"},
        {"lfX\rc", "\e)A@X\r*t"},
        {"m%s\r", "\e)m@%s\r"},
        {"MX\rc", "\e)m@X\r*t"},
        {"n\\ef*t\r", "\ef*t"},
        {"oF\r", "\e)%lF\r\e"},
    });
}

TEST_F(Wizard, AQuestionExplainsWhatToType) {
    start(macro_wizard);
    // Enter is not typed, so the explanation and the half-finished name are still on the screen.
    type("jFla");
    EXPECT_EQ(row(10), "          Please enter the exact technique name.");
    EXPECT_EQ(row(11), "          For example, enter:     Flare missile");
    EXPECT_EQ(row(12), "          You must have learned a technique before you can use it!");
    EXPECT_EQ(row(16), "               Enter exact technique name:     Fla");
}

TEST_F(Wizard, CommandsFollowTheKeySet) {
    c_cfg.rogue_like_commands = true;
    // The same choices give other command letters under this key set: "cc" makes t*t here but f*t
    // with the default keys.
    expect_actions({{"cc", "\e)t*t"}, {"laX\rc", "\e)z@X\r*t"}, {"lbX\r", "\e)Z@X\r"}, {"ldX\rc", "\e)a@X\r*t"}});
}

TEST_F(Wizard, TargetingSurroundsTheCommand) {
    // Choosing a target goes before the command, as in *tf-, whereas a direction follows it. In
    // "cd06" the 0 is not a direction and is passed over, so 6 is used.
    expect_actions({{"ca", "\e)*tf-"},
                    {"cb", "\e)*tf+"},
                    {"cd06", "\e)f6"},
                    {"ce", "\e)*qf5"},
                    {"cf", "\e)(f-"},
                    {"cg", "\e)(f5"}});
}

TEST_F(Wizard, RunespellsAreAimedOnlyWhenTheyNeedADirection) {
    // Enter before the first rune is ignored, and after one rune it ends the choice. So "\ra\rca"
    // adds a\rca to the action, and the final c adds *t. After two runes no Enter is needed, as in
    // "bbhb".
    expect_actions({
        {"h\ra\rcac", "\e)m@12\ra\rca*t"}, // a bolt
        {"hbbhb", "\e)m@12\rbbhb"},        // an enhanced cloud
        {"hachdc", "\e)m@12\rachd*t"},     // an enhanced sign of inertia
        {"habhd", "\e)m@12\rabhd"},        // an enhanced sign of confusion
    });
}

TEST_F(Wizard, TheRuneListsShowWhatHasBeenChosenAndWhatItWouldCost) {
    // Set before the wizard starts, because the colours of the lists depend on what the character
    // can manage.
    p_ptr->s_info[96].value = 50000;
    p_ptr->msp = 20;
    start(macro_wizard);

    type("ha");
    EXPECT_EQ(row(15), "          a) Light");
    EXPECT_EQ(colour(13, 15), TERM_L_UMBER);
    EXPECT_EQ(colour(13, 16), TERM_L_GREEN);

    type("\r");
    EXPECT_THAT(row(21), StartsWith("          h) enhanced"));

    // Once d is picked, its line "h) enhanced" disappears and the list of forms follows, where
    // bolt is green and the form beneath it orange.
    type("d");
    EXPECT_THAT(row(14), StartsWith("          a) bolt       45   15"));
    EXPECT_EQ(colour(13, 14), TERM_L_GREEN);
    EXPECT_EQ(colour(13, 15), TERM_ORANGE);
    EXPECT_EQ(row(21), "");
}

TEST_F(Wizard, AChainOpensOnceAndHasALimit) {
    // The opening \e) appears once: the second command is added as *tf- without it, and the typed
    // text follows as it is.
    expect_actions({{"aX\r%ca%n\\e;\r", "\e)q@X\r*tf-\e;"}});

    start(macro_wizard);
    // The four pieces add up to 486 characters and may still be followed by another. The next x
    // makes 487, and from there on % is refused while the macro can still be finished.
    for (int length : {159, 159, 159, 9}) type("n" + std::string(length, 'x') + "\r%");
    type("nx\r%");
    EXPECT_THAT(last_message(), EndsWith("You cannot chain any further commands to this macro."));

    type("a");
    EXPECT_EQ(last_message(), "Created a new command macro.");
    EXPECT_EQ(macro__buf, std::string(487, 'x'));
}

TEST_F(Wizard, ItCanBeAbandonedAnywhere) {
    for (const char* answers : {"p", "aX\e", "f0\r\e", "kKit\r\e", "l\b", "hap", "haaa\e", "c\e", "cd\e", "Ia\e"}) {
        start(macro_wizard);
        type(answers);
        ASSERT_FALSE(waiting()) << answers;
    }
    EXPECT_THAT(macro_table(), IsEmpty());
    // The last case was abandoned after its action was complete, so the buffer holds that action
    // although no key was given to it. Reordering the cases would change this text.
    EXPECT_EQ(macro__buf, "\e)m@13\ra");
}

} // namespace
