// Resets of the levels above the core that a folder's test program adds to the ones the test main runs
// before every test: a folder's tests declare one `static Test_Reset` per reset they need.
#pragma once

struct Test_Reset {
    explicit Test_Reset(void (*reset)());
};

// Runs every added reset, in the order they were added.
void Test_Resets_Run();
