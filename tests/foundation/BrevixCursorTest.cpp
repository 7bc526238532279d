#include "foundation/Brevix.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The shape on the screen; std::nullopt for the default cursor (no override at all).
std::optional<Qt::CursorShape> ShownCursor()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

int OverrideDepth()
{
    int depth = 0;
    for (; QGuiApplication::overrideCursor(); ++depth)
        QGuiApplication::restoreOverrideCursor();
    return depth;
}

class BusyCursor : public ::testing::Test {
protected:
    void TearDown() override { OverrideDepth(); }
};

// Runs first: the remembered cursors still hold their starting value.
TEST_F(BusyCursor, OffWithoutOnShowsTheDefaultCursor)
{
    SetWaitCursor(false);
    EXPECT_EQ(ShownCursor(), std::nullopt);
    SetSizeAllCursor(false);
    EXPECT_EQ(ShownCursor(), std::nullopt);
}

TEST_F(BusyCursor, OnShowsHourglassAndOffBringsTheDefaultBackWithoutLeftovers)
{
    SetWaitCursor(true);
    EXPECT_EQ(ShownCursor(), Qt::WaitCursor);
    SetWaitCursor(false);
    EXPECT_EQ(ShownCursor(), std::nullopt);
}

TEST_F(BusyCursor, OnTwiceThenOffOnceLeavesTheHourglass)
{
    SetWaitCursor(true);
    SetWaitCursor(true);
    SetWaitCursor(false);
    EXPECT_EQ(ShownCursor(), Qt::WaitCursor);
    EXPECT_EQ(OverrideDepth(), 1);
}

TEST_F(BusyCursor, WaitInsideSizeAllBringsBackTheMoveCursorThenTheCursorFromBefore)
{
    SetSizeAllCursor(true); // the mouse enters an object
    EXPECT_EQ(ShownCursor(), Qt::SizeAllCursor);
    SetWaitCursor(true); // a long operation starts
    EXPECT_EQ(ShownCursor(), Qt::WaitCursor);
    SetWaitCursor(false);
    EXPECT_EQ(ShownCursor(), Qt::SizeAllCursor);
    SetSizeAllCursor(false); // the mouse leaves
    EXPECT_EQ(ShownCursor(), std::nullopt);
}

TEST_F(BusyCursor, GuardRestoresTheCursorAtTheEndOfItsScope)
{
    SetSizeAllCursor(true);
    {
        TWaitCursorGuard busy;
        EXPECT_EQ(ShownCursor(), Qt::WaitCursor);
    }
    EXPECT_EQ(ShownCursor(), Qt::SizeAllCursor);
    SetSizeAllCursor(false);
    EXPECT_EQ(ShownCursor(), std::nullopt);
}

TEST_F(BusyCursor, NestedGuardsBringBackTheCursorFromBeforeTheOutermost)
{
    SetSizeAllCursor(true);
    {
        TWaitCursorGuard closing;
        {
            TWaitCursorGuard saving;
            EXPECT_EQ(ShownCursor(), Qt::WaitCursor);
        }
        EXPECT_EQ(ShownCursor(), Qt::WaitCursor);
    }
    EXPECT_EQ(ShownCursor(), Qt::SizeAllCursor);
    SetSizeAllCursor(false);
    EXPECT_EQ(ShownCursor(), std::nullopt);
}

} // namespace
