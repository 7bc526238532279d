#include "LargeAllocationCount.h"
#include "MeasurementFileFixture.h"

#include <QByteArray>

#include <cstddef>

namespace {

// A measurement with a photo of a few megabytes embedded: saving and loading it moves the
// picture's Base64 text through the file without making copy after copy of it.
class PictureMeasurementCopies : public MeasurementFileFixture {
protected:
    PictureMeasurementCopies()
    {
        QByteArray photo(4 * 1024 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < photo.size(); ++i)
            photo[i] = char((i * 7919) >> 3);
        m_imageData = Base64Text::EncodeLines(photo);
        m_textSize = std::size_t(m_imageData.size());
    }

    // Picture-sized blocks, as a multiple of the Base64 text's size.
    double Copies(std::size_t bytes) const { return double(bytes) / double(m_textSize); }

    QByteArray m_imageData;
    std::size_t m_textSize = 0;
};

TEST_F(PictureMeasurementCopies, SavingMakesAtMostTwoPictureSizedBuffers)
{
    std::size_t bytes = 0;
    {
        LargeAllocationCount count;
        ASSERT_TRUE(draw.SaveToFile(Path(), true, QStringLiteral("photo.jpg"), m_imageData));
        bytes = count.Bytes();
    }
    // The pair's value in the document and the file's text.
    EXPECT_LE(Copies(bytes), 2.5) << bytes << " bytes for " << m_textSize;
}

TEST_F(PictureMeasurementCopies, LoadingMakesAtMostTwoPictureSizedBuffers)
{
    ASSERT_TRUE(draw.SaveToFile(Path(), true, QStringLiteral("photo.jpg"), m_imageData));
    DrawingSurface loaded;
    std::size_t bytes = 0;
    {
        LargeAllocationCount count;
        ASSERT_TRUE(loaded.draw->LoadFromFile(Path()));
        bytes = count.Bytes();
    }
    EXPECT_EQ(loaded.draw->ImageData, m_imageData);
    // The file's bytes, parsed where they lie, and the picture's text taken out of them.
    EXPECT_LE(Copies(bytes), 2.5) << bytes << " bytes for " << m_textSize;
}

} // namespace
