#pragma once

// PDF documents for tests, written with QPdfWriter: pages of exact sizes in points with a few
// painted areas at known places (the rest of each page is left unpainted, so transparent).

#include <QColor>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

struct TPdfFixturePage {
    QSizeF Points;
    QRectF Painted; // in points from the top-left corner; empty: nothing
    QColor Colour = QColor(Qt::red);
};

inline void WritePdf(const QString &fileName, const std::vector<TPdfFixturePage> &pages)
{
    QPdfWriter writer(fileName);
    writer.setResolution(72); // one device pixel per point
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const auto pageSize = [](QSizeF points) {
        return QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
    };
    writer.setPageSize(pageSize(pages.front().Points));
    QPainter painter(&writer);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(pageSize(pages[i].Points));
            writer.newPage();
        }
        if (!pages[i].Painted.isEmpty())
            painter.fillRect(pages[i].Painted, pages[i].Colour);
    }
}
