// Graphics drivers keep memory in their globals, which looks leaked once they are unloaded. Under the leak checker
// libraries therefore stay loaded: that needs no list of suppressions, and hides no leak of ours.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif
