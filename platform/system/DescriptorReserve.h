#pragma once
// A few descriptors a program holds from its start for the steps whose own
// descriptors it does not open itself: what its toolkit makes when a window
// or dialog opens (a file dialog's threads, each with the wake-up channel of
// its event loop, and its folder watch), which ends the process when it
// finds the table full. The reserve is freed just before such a step and
// taken back after it, so that a table a flood or a low limit filled leaves
// room for the step; a step that would find fewer than the descriptors it
// needs free even so is not run, and the program says why.
//
// Used from one thread at a time (the GUI thread of the editor); a step may
// run inside another, which frees nothing more and takes nothing back.
class DescriptorReserve
{
public:
    // What the reserve holds once it is full.
    static constexpr int kSize = 32;
    // The fewest free descriptors a step is run with: a file dialog makes
    // about ten when it opens.
    static constexpr int kStepNeeds = 16;

    // Takes what the reserve lacks of kSize, as far as descriptors are free.
    // Called at the program's start, before any thread is made.
    static void fill();
    // How many descriptors the reserve holds now.
    static int held();

    // The reserve freed for one step, for as long as the object lives; its
    // end takes the reserve back (as much as is free then).
    class ForStep
    {
    public:
        ForStep();
        ~ForStep();
        ForStep(const ForStep&) = delete;
        ForStep& operator=(const ForStep&) = delete;

        // Whether at least kStepNeeds descriptors are free for the step.
        bool room() const { return m_room; }

    private:
        bool m_room = false;
    };
};
