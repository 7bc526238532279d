#include "app/ReportedCommand.h"
#include "platform/ScriptedModalInteraction.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

TEST(ReportedCommand, ExceptionsBecomeOneMessageAndGoNoFurther)
{
    struct TCase {
        std::function<void()> Command;
        const char *Expected;
    };
    const TCase cases[] = {
        {[] { throw std::runtime_error("disk gone"); }, "disk gone"},
        {[] { throw std::bad_alloc(); }, "Not enough memory."},
        {[] { throw 42; }, "Unknown error."},
    };
    for (const TCase &c : cases) {
        ScriptedModalInteraction modal;
        EXPECT_NO_THROW(RunReportedCommand(c.Command));
        ASSERT_EQ(modal.Calls().size(), 1u) << c.Expected;
        EXPECT_EQ(modal.Calls().front().Text, c.Expected);
        EXPECT_EQ(modal.Calls().front().Icon, TModalIcon::Error);
    }
}

TEST(ReportedCommand, CommandThatSucceedsShowsNothing)
{
    ScriptedModalInteraction modal;
    bool ran = false;
    RunReportedCommand([&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(modal.Calls().empty());
}
