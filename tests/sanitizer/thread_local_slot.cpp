// A library loaded while the program runs, so that each thread's copy of its variable is a block of dynamic TLS.
thread_local long slot;

extern "C" long* slotOfThisThread() { return &slot; }
