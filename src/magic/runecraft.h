// Composing a runespell.
#pragma once

/// Asks for the elements, the imperative and the form, and casts the spell.
void do_runespell();
