/*
 * Hands the command line to RunEditor and returns its exit code.
 */
#include "app/startup.h"

int main(int argc, char *argv[])
{
    return RunEditor(argc, argv);
}
