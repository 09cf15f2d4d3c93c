// The graphics driver ends its worker threads while the program exits, just as the leak checker stops every thread
// to read its stack; a thread caught half gone can bring the checker down. Checking once the tests are done, while
// those threads still wait for work, keeps the two apart. The check at exit then has nothing left to do.

#ifdef __SANITIZE_ADDRESS__

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

namespace {

class LeakCheckOnceTestsEnd : public testing::Environment {
public:
    void TearDown() override { __lsan_do_leak_check(); }
};

[[maybe_unused]] testing::Environment* const leakCheck = testing::AddGlobalTestEnvironment(new LeakCheckOnceTestsEnd);

}  // namespace

#endif
