#include "app/Main.h"
#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"

#include <gtest/gtest.h>

TEST(MainWindowStart, ConstructsWithoutBlocking)
{
    TFormMain form;
    EXPECT_EQ(FormMain, &form);
    EXPECT_EQ(FrameKuVectorBox, form.Frame());
    ASSERT_NE(form.VectorDraw, nullptr);
    EXPECT_EQ(form.VectorDraw->GetKuVectorInsertMode(), vimSelect);
}
