// Mesa is unloaded with the window, and what its globals held would then pass for leaks, in code that no suppression
// can name any more. While it stays loaded, the leak checker needs no suppressions at all.
extern "C" int dlclose(void* /*library*/) { return 0; }
