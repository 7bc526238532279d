#include "ExifJpegBuilder.h"

#include "common/CaseName.h"
#include "document/FrameKuVectorBox.h"
#include "document/Gexif.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ExifReaderTest : public ::testing::Test {
protected:
    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(ExifJpegBuilder::Write(path, bytes));
        return path;
    }
    QString WriteJpeg(const ExifJpegBuilder &builder, const QString &name = "photo.jpg")
    {
        return WriteFile(name, builder.Jpeg());
    }

    QTemporaryDir folder;
};

struct OrientationCase {
    int Orientation;
    double Angle;
};

class ExifOrientationTest : public ExifReaderTest,
                            public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(ExifOrientationTest, OrientationTagGivesClockwiseTurn)
{
    ExifJpegBuilder builder;
    builder.AddOrientation(static_cast<std::uint16_t>(GetParam().Orientation));
    const QString path = WriteJpeg(builder);

    TExifReader reader(path);
    EXPECT_FALSE(reader.HasError) << reader.ErrorText.toStdString();
    // Only the file's own tags: nothing added for a "complete" EXIF set.
    EXPECT_EQ(reader.TagList(), QStringList{QString("274=%1").arg(GetParam().Orientation)});
    EXPECT_EQ(TFrameKuVectorBox::GetExifRotationAngle(path), GetParam().Angle);
}

INSTANTIATE_TEST_SUITE_P(Orientations, ExifOrientationTest,
                         ::testing::Values(OrientationCase{6, 90}, OrientationCase{8, 270},
                                           OrientationCase{3, 180}, OrientationCase{1, 0},
                                           OrientationCase{2, 0}, OrientationCase{5, 0}),
                         [](const auto &info) { return CaseName(info.param.Orientation); });

TEST_F(ExifReaderTest, BigEndianSegmentReadsTheSameValues)
{
    ExifJpegBuilder builder;
    builder.BigEndian = true;
    builder.AddOrientation(8);
    builder.Entries.push_back({282, 5, 1, builder.Rational(300, 1)});
    const QString path = WriteJpeg(builder);

    TExifReader reader(path);
    EXPECT_EQ(reader.GetTag(274), "8");
    EXPECT_EQ(reader.GetTag(282), "300/1");
    EXPECT_EQ(TFrameKuVectorBox::GetExifRotationAngle(path), 270);
}

TEST_F(ExifReaderTest, JpegWithoutExifReportsError65)
{
    const QString path = WriteFile("plain.jpg", ExifJpegBuilder::PlainJpeg());
    TExifReader reader(path);
    EXPECT_TRUE(reader.HasError);
    EXPECT_EQ(reader.ErrorText, "Exif error #65: No EXIF data found.");
    EXPECT_EQ(TFrameKuVectorBox::GetExifRotationAngle(path), 0);
}

TEST_F(ExifReaderTest, ExifWithoutOrientationReportsError189)
{
    ExifJpegBuilder builder;
    builder.Entries.push_back({282, 5, 1, builder.Rational(72, 1)});
    const QString path = WriteJpeg(builder);

    TExifReader reader(path);
    EXPECT_FALSE(reader.HasError);
    EXPECT_EQ(reader.GetTag(274), QString());
    EXPECT_TRUE(reader.HasError);
    EXPECT_EQ(reader.ErrorText, "Exif error #189: Tag not found");
    // The error stays even when a later question finds its tag.
    EXPECT_EQ(reader.GetTag(282), "72/1");
    EXPECT_TRUE(reader.HasError);
    EXPECT_EQ(TFrameKuVectorBox::GetExifRotationAngle(path), 0);
}

TEST_F(ExifReaderTest, OnlyJpegNamesAreReadInAnyLetterCase)
{
    ExifJpegBuilder builder;
    builder.AddOrientation(6);
    const QByteArray jpeg = builder.Jpeg();
    for (const char *name : {"upper.JPG", "photo.jpeg", "mixed.JpEg"})
        EXPECT_EQ(TFrameKuVectorBox::GetExifRotationAngle(WriteFile(name, jpeg)), 90) << name;
    for (const char *name : {"photo.png", "photo.tif", "photo.jpg.png", "photojpg"}) {
        const QString path = WriteFile(name, jpeg);
        EXPECT_EQ(TFrameKuVectorBox::GetExifRotationAngle(path), 0) << name;
        TExifReader reader(path);
        EXPECT_EQ(reader.ErrorText, "Exif error #17: JPG files only.") << name;
    }
}

TEST_F(ExifReaderTest, MissingFileReportsError22)
{
    TExifReader reader(folder.filePath("missing.jpg"));
    EXPECT_EQ(reader.ErrorText, "Exif error #22: File not found.");
    EXPECT_EQ(TFrameKuVectorBox::GetExifRotationAngle(folder.filePath("missing.jpg")), 0);
}

TEST_F(ExifReaderTest, ValueTextsFollowTheFieldType)
{
    ExifJpegBuilder builder;
    builder.Entries.push_back({271, 2, 7, QByteArray("Korvan", 7)});            // ASCII
    builder.Entries.push_back({282, 5, 1, builder.Rational(72, 1)});            // RATIONAL
    builder.Entries.push_back({256, 4, 1, builder.Long(4000000000u)});          // LONG
    builder.Entries.push_back({0x9204, 10, 1, builder.Rational(-2, 3)});        // SRATIONAL
    builder.Entries.push_back({0xC000, 9, 1, builder.Long(std::uint32_t(-7))}); // SLONG
    builder.Entries.push_back({0xC001, 8, 1, builder.Short(5)});                // SSHORT
    builder.Entries.push_back({0xC002, 7, 4, QByteArray("0230", 4)});           // UNDEFINED
    builder.Entries.push_back({0xC003, 1, 3, QByteArray("ab\0", 3)});           // BYTE
    const QString path = WriteJpeg(builder);

    TExifReader reader(path);
    ASSERT_FALSE(reader.HasError) << reader.ErrorText.toStdString();
    EXPECT_EQ(reader.GetTag(271), "Korvan");
    EXPECT_EQ(reader.GetTag(282), "72/1");
    EXPECT_EQ(reader.GetTag(256), "4000000000");
    EXPECT_EQ(reader.GetTag(0x9204), "-2/3");
    EXPECT_EQ(reader.GetTag(0xC000), "-7");
    EXPECT_EQ(reader.GetTag(0xC001), "n/a");
    EXPECT_EQ(reader.GetTag(0xC002), "0230");
    EXPECT_EQ(reader.GetTag(0xC003), "ab");
    EXPECT_FALSE(reader.HasError);
    EXPECT_EQ(reader.TagList().first(), "271=Korvan");
}

// Broken segments read as having no EXIF data: nothing outside the segment is read and a loop
// of directory offsets does not hang the reader.
class BrokenExifTest : public ExifReaderTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(BrokenExifTest, BrokenSegmentReadsAsNoExifData)
{
    ExifJpegBuilder builder;
    builder.AddOrientation(6);
    builder.Entries.push_back({271, 2, 64, QByteArray(64, 'x')});
    const std::string fault = GetParam();
    if (fault == "loop to itself")
        builder.NextDirectory = ExifJpegBuilder::FirstDirectoryOffset;
    else if (fault == "sub-directory back to the first")
        builder.Entries.push_back(
            {0x8769, 4, 1, builder.Long(ExifJpegBuilder::FirstDirectoryOffset)});
    else if (fault == "value beyond the segment")
        builder.ValueOffsetOverride = 0x7FFFFFF0;
    else if (fault == "value count beyond the segment")
        builder.Entries.back().Count = 100000;
    else if (fault == "entry table beyond the segment")
        builder.CountOverride = 5000;
    else if (fault == "next directory beyond the segment")
        builder.NextDirectory = 0xFFFFFF00;
    const QString path = WriteJpeg(builder);

    TExifReader reader(path);
    EXPECT_EQ(reader.ErrorText, "Exif error #65: No EXIF data found.") << fault;
    EXPECT_EQ(TFrameKuVectorBox::GetExifRotationAngle(path), 0) << fault;
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenExifTest,
                         ::testing::Values("loop to itself", "sub-directory back to the first",
                                           "value beyond the segment",
                                           "value count beyond the segment",
                                           "entry table beyond the segment",
                                           "next directory beyond the segment"),
                         [](const auto &info) { return CaseName(info.param); });

TEST_F(ExifReaderTest, TruncatedSegmentReadsAsNoExifData)
{
    ExifJpegBuilder builder;
    builder.AddOrientation(6);
    QByteArray jpeg = builder.Jpeg();
    const QString path = WriteFile("cut.jpg", jpeg.left(30));
    TExifReader reader(path);
    EXPECT_EQ(reader.ErrorText, "Exif error #65: No EXIF data found.");
}

} // namespace
