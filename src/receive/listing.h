// The packets that open the page browser and feed it.
#pragma once

int Receive_special_other();
int Receive_special_line();
