#include "platform/Translation.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace {

class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // gettext ignores LANGUAGE under the plain "C" locale.
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        setenv("LANGUAGE", "de", 1);
        Translation::SetUpTextDomain();
    }
    void TearDown() override { unsetenv("LANGUAGE"); }
};

TEST_F(TranslationTest, CatalogueBesideTheProgramTranslatesAText)
{
    EXPECT_EQ(_("Error"), QString("Fehler"));
    EXPECT_EQ(_("Function failed."), QString("Funktion fehlgeschlagen."));
}

TEST_F(TranslationTest, TextWithoutTranslationStaysAsItIs)
{
    EXPECT_EQ(_("No catalogue has this text."), QString("No catalogue has this text."));
    EXPECT_EQ(_(""), QString());
}

} // namespace
