/* Gathers the variables of all our own code in one stretch, apart from those of libFuzzer and the sanitizers. */
SECTIONS {
    .own_variables : {
        own_variables_start = .;
        src/lib*.a:*(.data .data.*) tools/fuzz/*.o(.data .data.*)
        src/lib*.a:*(.bss .bss.*) tools/fuzz/*.o(.bss .bss.*)
        . = ALIGN(8);
        own_variables_end = .;
    }
} INSERT BEFORE .bss;
