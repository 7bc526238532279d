#include "foundation/Brevix.h"
#include "platform/ScriptedModalInteraction.h"

#include "Version.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct ErrorCase {
    const char *Name;
    QString Code, Caption, Message, Detail;
    QString ExpectedFirstPart; // everything before the program line
};

QString ProgramLine()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName() + " V" +
           GetVersionInfo(QString(), 2);
}

void PrintTo(const ErrorCase &value, std::ostream *out)
{
    *out << value.Name;
}

class ErrorReportText : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorReportText, BoxShowsCaptionCodeMessageDetailAndProgramLine)
{
    const ErrorCase &errorCase = GetParam();
    ScriptedModalInteraction modal;

    ReportError(errorCase.Code, errorCase.Caption, errorCase.Message, errorCase.Detail);

    ASSERT_EQ(modal.Calls().size(), 1u);
    const auto &call = modal.Calls().front();
    EXPECT_EQ(call.Kind, ScriptedModalInteraction::TCallKind::Message);
    EXPECT_EQ(call.Title, errorCase.Caption);
    EXPECT_EQ(call.Icon, TModalIcon::Error);
    EXPECT_EQ(call.Text, errorCase.ExpectedFirstPart + "\n\n" + ProgramLine());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorReportText,
    ::testing::Values(
        ErrorCase{"NoDetail", "#212", "Internal Error", "ObjectToJSON failed.", "",
                  "Internal Error #212: ObjectToJSON failed."},
        ErrorCase{"FileNameDetail", "#700", "Error", "Cannot open the file.", "/tmp/a.zlt",
                  "Error #700: Cannot open the file.\n\n/tmp/a.zlt"},
        ErrorCase{"OneCharacterDetail", "#1", "Error", "Failed.", "x", "Error #1: Failed.\n\nx"},
        ErrorCase{"BlankDetailCounts", "#2", "Error", "Failed.", " ", "Error #2: Failed.\n\n "},
        ErrorCase{"EmptyCodeKeepsSeparators", "", "Error", "Failed.", "", "Error : Failed."},
        ErrorCase{"EmptyCaptionStartsWithBlank", "#3", "", "Failed.", "", " #3: Failed."},
        ErrorCase{"MarkupStaysText", "#4", "Error", "<b>bold</b> & more", "",
                  "Error #4: <b>bold</b> & more"}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(ErrorReport, ProgramLineNamesTheProgramFileAndItsFourPartVersion)
{
    ScriptedModalInteraction modal;
    ReportError("#5", "Error", "Failed.", "");

    const QString text = modal.Calls().front().Text;
    const QString programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(text.endsWith("\n\n" + programName + " V" + QString(VELTIS_VERSION_TEXT)))
        << text.toStdString();
    EXPECT_TRUE(
        QString(VELTIS_VERSION_TEXT).contains(QRegularExpression(R"(^\d+\.\d+\.\d+\.\d+$)")));
}

TEST(ErrorReport, LineBreaksAreSingleLineFeeds)
{
    ScriptedModalInteraction modal;
    ReportError("#6", "Error", "Failed.", "detail");
    EXPECT_FALSE(modal.Calls().front().Text.contains('\r'));
}

} // namespace
