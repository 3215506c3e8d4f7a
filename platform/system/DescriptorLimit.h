#pragma once
// The process's table of open descriptors (files, sockets, pipes). The soft
// limit many sessions start with (1,024) is small beside what a program that
// listens on local ports may be made to hold: every connection a local peer
// opens costs a descriptor until the program drops it. A program that runs
// out cannot open a file, a pipe or a thread's wake-up channel, and some of
// the libraries beneath it end the process when that happens.

// Raises the soft limit of open descriptors to the hard limit (or, where the
// hard limit is unlimited, to the most the system lets a process have).
// Called once at a program's start, before any thread exists. Gives the soft
// limit in force afterwards, or -1 when it cannot be read.
long raiseDescriptorLimit();

// The soft limit of open descriptors in force now (the most the system
// lets a process have where it is unlimited), or -1 when it cannot be read.
long descriptorLimit();

// Whether an error number says that descriptors ran out: the process's own
// table (EMFILE) or the system's (ENFILE).
bool isDescriptorExhaustion(int error);

// Whether the process can open no descriptor at all just now: a file that any
// process may open cannot be opened, for want of a descriptor. For telling,
// after a file could not be opened or saved, whether the file or its folder
// is to blame at all.
bool descriptorsRunOut();
