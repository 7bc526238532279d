#include "RectangleFamilyFixture.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr double CellWidth = 150;
constexpr double CellHeight = 110;
constexpr QRgb Background = 0xFFFFFFFF;
constexpr QRgb Fill = 0xFF80C0FF;

const QString HousePath = QStringLiteral("M 0 0 L 80 0 L 80 40 L 40 70 L 0 40 Z\n"
                                         "M 30 12 A 8 8 0 1 0 46 12 A 8 8 0 1 0 30 12\n");

class RectangleFamilyRender : public RectangleFamilyTest {
protected:
    RectangleFamilyRender()
    {
        scene.setSceneRect(0, 0, 5 * CellWidth, 4 * CellHeight);
        draw->SetStrokeColor(0xFF0030C0);
        draw->SetMarkerSize(8);
    }

    // One object of each kind in a row: unturned or turned by 30 degrees, selected or not.
    void PlaceRow(int row, bool turned, bool selected)
    {
        const double top = row * CellHeight + 25;
        std::vector<TKuVectorObjectRectangleBase *> shapes = {
            Make<TKuVectorObjectRectangle>(25, top, 100, 60),
            Make<TKuVectorObjectEllipse>(CellWidth + 25, top, 100, 60),
            Make<TKuVectorObjectCircle>(2 * CellWidth + 45, top, 60, 60),
            Make<TKuVectorObjectText>(3 * CellWidth + 25, top, 100, 60),
            Make<TKuVectorObjectDxf>(4 * CellWidth + 25, top, 100, 60)};
        shapes[0]->SetFillColor(Fill);
        shapes[1]->SetFillColor(Fill);
        shapes[2]->SetFillColor(0x00FFFFFF); // fully transparent: outline only
        shapes[3]->SetUserText(QStringLiteral("Hello"));
        static_cast<TKuVectorObjectDxf *>(shapes[4])->SetPathData(HousePath);
        for (auto *shape : shapes) {
            if (turned)
                shape->SetAngle(30);
            shape->SetSelected(selected);
        }
        rows.push_back(shapes);
    }

    QImage Render()
    {
        QImage image(scene.sceneRect().size().toSize(), QImage::Format_ARGB32);
        image.fill(Background);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
        painter.end();
        return image;
    }

    static QRgb At(const QImage &image, TPointD p)
    {
        return image.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()));
    }

    std::vector<std::vector<TKuVectorObjectRectangleBase *>> rows;
};

TEST_F(RectangleFamilyRender, FourKindsSelectedAndNotTurnedAndNotAreDrawn)
{
    PlaceRow(0, false, false);
    PlaceRow(1, false, true);
    PlaceRow(2, true, false);
    PlaceRow(3, true, true);
    const QImage image = Render();
    const QString file = QCoreApplication::applicationDirPath() + "/rectangle_family.png";
    EXPECT_TRUE(image.save(file)) << file.toStdString();

    for (const auto &row : rows) {
        // Filled shapes are filled inside (beside the label), the transparent circle is not.
        const TPointD inside = row[0]->LocalToImage({15, 15});
        EXPECT_EQ(At(image, inside), Fill);
        EXPECT_EQ(At(image, row[1]->LocalToImage({50, 12})), Fill);
        EXPECT_EQ(At(image, row[2]->LocalToImage({30, 12})), Background);
        // The drawing's roof ridge is at the top middle of its box.
        EXPECT_NE(At(image, row[4]->LocalToImage({40, 1})), Background);
    }
    // An unselected text box shows its text only; a selected one also its outline.
    EXPECT_EQ(At(image, rows[0][3]->LocalToImage({50, 0})), Background);
    EXPECT_NE(At(image, rows[1][3]->LocalToImage({50, 0})), Background);
    // A turned rectangle's corner lies where the unturned one has none.
    EXPECT_NE(At(image, rows[2][0]->GetMarkerPoint(0)), Background);
}

TEST_F(RectangleFamilyRender, EmptyUnselectedTextBoxIsInvisible)
{
    auto *text = Make<TKuVectorObjectText>(20, 20, 100, 60);
    const QImage image = Render();
    for (int y = 15; y < 85; ++y)
        for (int x = 15; x < 125; ++x)
            ASSERT_EQ(image.pixel(x, y), Background) << x << "," << y;
    text->SetSelected(true);
    EXPECT_NE(Render().pixel(70, 20), Background);
}

TEST_F(RectangleFamilyRender, LabelThatDoesNotFitIsLeftOut)
{
    auto *small = Make<TKuVectorObjectRectangle>(20, 20, 12, 12);
    auto *large = Make<TKuVectorObjectRectangle>(200, 20, 160, 80);
    small->SetFillColor(0x00FFFFFF);
    large->SetFillColor(0x00FFFFFF);
    const QImage image = Render();
    auto inkInside = [&](const TKuVectorObjectRectangleBase *shape) {
        int ink = 0;
        const QRectF box(shape->GetMarkerPoint(0), shape->GetMarkerPoint(2));
        for (int y = int(box.top()) + 3; y < int(box.bottom()) - 3; ++y)
            for (int x = int(box.left()) + 3; x < int(box.right()) - 3; ++x)
                ink += image.pixel(x, y) != Background;
        return ink;
    };
    EXPECT_EQ(inkInside(small), 0);
    EXPECT_GT(inkInside(large), 0);
}

} // namespace
