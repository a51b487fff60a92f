// What the server tells every client once the account is proven.
#pragma once

/// Receives the races, classes and traits and the message of the day; quits when they do not come.
void Net_setup();
