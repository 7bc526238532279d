#pragma once

#include "geometry/QDataObject.h"
#include "geometry/QMatrix.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TQLine;
class TQListROIL;

// A region mask: a SizeX x SizeY matrix of 8-bit elements (0 background, 1 set) placed with
// its element (0, 0) at the origin (X0, Y0) of a larger picture.
//
// Interpolation arguments: 1 = nearest neighbour, 0 = bilinear. Connectivity arguments:
// 0 = four neighbours, any other value = eight. Sizes, indexes and offsets that do not fit
// the matrix raise TQException; an operation that fails leaves the mask as it was.
class TQROIL : public TQDataObject {
public:
    TQROIL(int sizeX, int sizeY);
    // Origin (0, 0), no matrix, then Assign from the source with dataOnly false.
    explicit TQROIL(const TQObject &source);
    TQROIL(const TQROIL &source) : TQROIL(static_cast<const TQObject &>(source)) {}
    ~TQROIL() override = default;

    // Takes over a source mask's sizes and elements, and unless dataOnly its border settings.
    void Assign(const TQObject &source, bool dataOnly) override;
    // x = SizeX, y = SizeY; the origin is not added.
    void GetExtent(int &x, int &y) const override;
    // A new mask of this class, owned by the caller; Split and RegionAt create regions by it.
    virtual std::unique_ptr<TQROIL> New(int sizeX, int sizeY) const;
    virtual int GetDataType() const;
    // New sizes with a cleared matrix (the contents are not kept).
    virtual void SetSize(int sizeX, int sizeY);
    // Resamples the matrix so that the corner elements of both sizes correspond.
    virtual void Resize(int sizeX, int sizeY, int interpolation);
    virtual void Scale(double factor, int interpolation);
    virtual void ScaleXY(double factorX, double factorY, int interpolation);
    // Turns the content by angle degrees counter-clockwise on the screen about the centre into a
    // matrix large enough to hold it.
    virtual void Rotate(double angle, int interpolation);
    // Surrounds the matrix with width cleared elements on every side, once.
    virtual void AddBorder(int width);
    virtual void RemoveBorder();
    // Tab-separated "x y element" lines, row by row.
    virtual void SaveToFile(const std::string &fileName) const;

    // Creates a matrix of the current sizes and fills it from the source mask's elements
    // starting at (offsetX, offsetY); the source must cover that block.
    bool CopyFrom(const TQObject &source, int offsetX, int offsetY);
    // Every element takes the low 8 bits of value.
    void Fill(int value);
    bool IsInside(int x, int y) const;
    // 3 x 3 dilation inside the matrix, then the outermost ring cleared.
    void Dilate();
    // Connected-component labelling of a mask of 0 and 1: labels[x][y] is the component number
    // (1 to count - 1, in the order their first elements appear scanning x, then y), -1 for
    // background; the arrays hold each label's bounding box (entry 0 is unused). An element
    // v above 1 keeps the label v - 1 and counts as labelled already.
    bool Label(TQMatrix<std::int32_t> &labels, std::vector<std::int32_t> &minX,
               std::vector<std::int32_t> &maxX, std::vector<std::int32_t> &minY,
               std::vector<std::int32_t> &maxY, int &count, int connectivity) const;
    // One region per connected component, cut to its bounding box and placed by its origin,
    // in label order; owned by the caller.
    std::unique_ptr<TQListROIL> Split(int connectivity) const;
    // The region that Split gives for the component holding element (x, y) of a mask of 0 and
    // 1, or null when that element is clear or outside. Costs only that component's size and a
    // bit per element, where Split labels the whole matrix.
    std::unique_ptr<TQROIL> RegionAt(int x, int y, int connectivity) const;
    // a = 90 turns counter-clockwise on the screen, a = 270 clockwise.
    void Rotate90(int a);
    void Rotate180();
    void GetRotatedSize(double angle, int &newX, int &newY) const;
    // Narrows the rows [jmin, jmax) of column that the turned mask with the edges e1..e4 can
    // cover; false (range unchanged) when the column meets none of the edges.
    bool CalcRotateMinMax(int column, int rows, const TQLine &e1, const TQLine &e2,
                          const TQLine &e3, const TQLine &e4, int &jmin, int &jmax) const;

    int SizeX() const { return m_sizeX; }
    int SizeY() const { return m_sizeY; }
    bool Bordered() const { return m_bordered; }
    int BorderWidth() const { return m_borderWidth; }

    std::uint8_t Element(int x, int y) const;
    void SetElement(int x, int y, std::uint8_t value);
    // The SizeY elements of column x, for whole-column work.
    std::uint8_t *Column(int x);
    const std::uint8_t *Column(int x) const;
    // The whole block: column after column.
    const std::uint8_t *Data() const { return m_matrix.Data(); }

private:
    void CheckElement(int x, int y) const;
    void CheckColumn(int x) const;
    TQMatrix<std::uint8_t> CopyOfMatrix() const;
    void TakeMatrix(TQMatrix<std::uint8_t> &&matrix);
    std::uint8_t Sample(double x, double y, int interpolation) const;

    int m_sizeX = 0;
    int m_sizeY = 0;
    bool m_bordered = false;
    int m_borderWidth = 0;
    TQMatrix<std::uint8_t> m_matrix;
};
