#include "MainWindowFixture.h"

#include "geometry/QMessage.h"

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

using RegionMessages = MainWindowFixture;

TEST_F(RegionMessages, NoticeOfTheRegionLibraryAppearsInTheMessageBox)
{
    ShowQMessage("Internal error #266: Undefinded interpolation function in method resize.");

    const auto messages = modal.CallsOf(TCallKind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text,
              "Internal error #266: Undefinded interpolation function in method resize.");
    EXPECT_EQ(messages[0].Icon, TModalIcon::None);
}

TEST_F(RegionMessages, NoticeAfterTheMainWindowIsGoneIsDropped)
{
    form.reset();
    ShowQMessage("Internal error TQROIL::CalcRotateMinMax_j_Sub");

    EXPECT_TRUE(modal.Calls().empty());
}

} // namespace
