/*
 * Starts the program by handing its arguments straight to run_client.
 */
#include "desktop/startup.h"

int main(int argc, char** argv) { run_client(argc, argv); }
