// A mimic's menu: changing form, and using the powers of the present one.
#pragma once

void do_mimic();
