#pragma once

#include "foundation/KuObject.h"
#include "objects/KuVectorMarker.h"
#include "objects/KuVectorTypes.h"
#include "objects/Kuvectorutils.h"
#include "platform/MarkerLayerItem.h"
#include "platform/PaintBoxItem.h"

#include <QMenu>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class TJSONObject;
class TKuVectorDraw;

// Base of every measurement object. It owns the object's drag handles and its paint box on the
// document's surface, holds the style and label texts shared by all objects, the selection and
// creation state, the measured values and the property list, and writes the common part of the
// object's JSON. It enters its document's object list when constructed and leaves it when
// destroyed.
//
// A family's constructor, after this one: copies LineThickness and StrokeMode from the
// document, sets MaxCreationPoints, adds its handles (AddMarker), calls CreatePaintBox, fills
// ValueList and PropertyList, calls Update(nullptr), and when creating calls HandleMouseDown
// on the handle that is to follow the mouse. It paints by overriding PaintBoxPaint, which
// starts with PrepareCanvas; Update lays out the paint box (position = unrotated top-left,
// size, RotationAngle about the centre) and the handles, and builds the label with SetText.
class TKuVectorObject : public TKuObject, protected IPaintBoxOwner {
    Q_OBJECT
    Q_PROPERTY(double LineThickness READ GetLineThickness WRITE SetLineThickness)
    Q_PROPERTY(uint StrokeColor READ GetStrokeColor WRITE SetStrokeColor)
    Q_PROPERTY(KuVectorTypes::TKuStrokeMode StrokeMode READ GetStrokeMode WRITE SetStrokeMode)
    Q_PROPERTY(uint FillColor READ GetFillColor WRITE SetFillColor)
    Q_PROPERTY(QString Text READ GetText WRITE SetText)
    Q_PROPERTY(bool ShowAutoText READ GetShowAutoText WRITE SetShowAutoText)
    Q_PROPERTY(QString Tag READ GetTag WRITE SetTag)
    Q_PROPERTY(double FontSize READ GetFontSize WRITE SetFontSize)
    Q_PROPERTY(QString FontName READ GetFontName WRITE SetFontName)
    Q_PROPERTY(QMenu *PopupMenu READ GetPopupMenu WRITE SetPopupMenu)
    Q_PROPERTY(bool ShowRotationMarker READ GetShowRotationMarker WRITE SetShowRotationMarker)
    Q_PROPERTY(QString UserText READ GetUserText WRITE SetUserText)

public:
    TKuVectorObject(TKuVectorDraw *vectorDraw, bool creating);
    ~TKuVectorObject() override;

    QString GetTypeName() const override { return QStringLiteral("undefined"); }
    bool ObjectToJSON(TJSONObject *json, std::uint32_t index) override;
    bool ObjectFromJSON(const TJSONObject *json) override;
    // Reports the change to the document, as the end of a drag does.
    void PropertyWritten() override;

    // Release on the paint box: reports the change, lifts the handles, pops up the menu.
    void PaintBoxMouseUp(PaintBoxItem &sender, const ItemMouseInput &input) override;
    // Counts one creation click.
    virtual void SetCreationPoint(int index) { CreationIndex = index; }
    // Ends a click-by-click creation on a double click (point lists).
    virtual void FinishCreation() {}
    virtual void DeleteNode(TKuVectorMarker *) {}
    // True for an object whose creation the document drops when the tool changes (a point
    // list that no double click has finished yet).
    virtual bool CreationUnfinished() const { return false; }

    TKuVectorDraw *GetVectorDraw() const { return VectorDraw; }
    PaintBoxItem *GetPaintBox() const { return PaintBox; }
    // The item that paints the circles of this object's handles, made when first asked for.
    MarkerLayerItem *MarkerLayer();
    const TKuPropertyList &GetValueList() const { return ValueList; }

    bool GetSelected() const { return Selected; }
    void SetSelected(bool value);
    bool GetCreating() const { return Creating; }
    void SetCreating(bool value);
    void SetHitTest(bool value);
    void NotifyDataChanged();

    // The points of the defining handles, picture pixels. Writes and moves by coordinates that
    // are not finite change nothing.
    int MarkerCount() const { return static_cast<int>(Markers.size()); }
    TKuVectorMarker *Marker(int index) const;
    TKuVectorMarker *GetRotationMarker() const { return RotationMarker.get(); }
    TPointD GetMarkerPoint(int index) const;
    void SetMarkerX(int index, double value);
    void SetMarkerY(int index, double value);
    void SetMarkerPoint(int index, double x, double y);
    void MoveBy(double dx, double dy);

    void UpdateMarkerHandles();
    void BringMarkersToFront();
    void SetMarkersFixed(bool value) { MarkersFixed = value; }
    void BringToFront();
    void SendToBack();

    // Between picture pixels and the paint box's own rotated frame.
    TPointD ImageToLocal(TPointD point) const;
    TPointD LocalToImage(TPointD point) const;
    // Centre of the paint box in picture pixels; the turning centre of point lists.
    TPointD GetCenter() const;

    double GetLineThickness() const { return LineThickness; }
    void SetLineThickness(double value);
    std::uint32_t GetStrokeColor() const { return StrokeColor; }
    void SetStrokeColor(std::uint32_t value);
    TKuStrokeMode GetStrokeMode() const { return StrokeMode; }
    void SetStrokeMode(TKuStrokeMode value);
    std::uint32_t GetFillColor() const { return FillColor; }
    void SetFillColor(std::uint32_t value);
    // Reads the user's text; writes the label as drawn until the next Update.
    QString GetText() const { return UserText; }
    void SetText(const QString &value);
    QString GetDisplayText() const { return DisplayText; }
    bool GetShowAutoText() const { return ShowAutoText; }
    void SetShowAutoText(bool value);
    QString GetTag() const { return Tag; }
    void SetTag(const QString &value);
    // The translated type name, with the tag in brackets when there is one: how the object
    // tree lists the object.
    QString GetCaption() const;
    double GetFontSize() const { return FontSize; }
    void SetFontSize(double value);
    QString GetFontName() const { return FontName; }
    void SetFontName(const QString &value);
    QMenu *GetPopupMenu() const { return PopupMenu; }
    void SetPopupMenu(QMenu *menu) { PopupMenu = menu; }
    bool GetShowRotationMarker() const { return ShowRotationMarker; }
    void SetShowRotationMarker(bool value);
    QString GetUserText() const { return UserText; }
    void SetUserText(const QString &value);

    // Creation clicks done so far, and the number after which creation ends by itself.
    int CreationIndex = 0;
    int MaxCreationPoints = 0;
    // The object's item in the main window's tree; only the main window uses it.
    void *TreeViewItem = nullptr;

protected:
    bool CreatePaintBox(double width, double height, double rotationAngle);
    void PrepareCanvas(QPainter &canvas) const;
    // Repaints the whole paint box.
    void Repaint();
    // Appends a defining handle at the point.
    TKuVectorMarker *AddMarker(TPointD point);

    // The paint box's surface and mouse input.
    void PaintBoxPaint(PaintBoxItem &, QPainter &) override {}
    void PaintBoxMouseDown(PaintBoxItem &sender, const ItemMouseInput &input) override;
    void PaintBoxMouseMove(PaintBoxItem &sender, const ItemMouseInput &input) override;
    void PaintBoxMouseEnter(PaintBoxItem &sender) override;
    void PaintBoxMouseLeave(PaintBoxItem &sender) override;

    TKuVectorDraw *const VectorDraw;
    bool Selected = false;
    TPointF DragStart; // mouse position (picture pixels) at the last step of a whole-object drag
    TKuStrokeMode StrokeMode = vsmMeasure;
    double LineThickness = 0;
    std::uint32_t StrokeColor = 0;
    std::uint32_t FillColor = 0;
    TKuPropertyList ValueList;
    QString Tag;
    QString UserText;
    bool Creating;
    QPointer<QMenu> PopupMenu;
    bool ShowRotationMarker = false;
    bool MarkersFixed = false;
    bool ShowAutoText = true;
    QString DisplayText;
    QPointer<PaintBoxItem> PaintBox;
    QPointer<MarkerLayerItem> m_markerLayer;
    std::vector<std::unique_ptr<TKuVectorMarker>> Markers;
    bool Dragging = false;
    std::unique_ptr<TKuVectorMarker> RotationMarker;
    double FontSize = 0;
    QString FontName;

private:
    // The pointer is over the paint box and the size-all cursor shows.
    bool m_pointerInside = false;

    void SelectOnPress(const ItemMouseInput &input);
    void DragBy(const ItemMouseInput &input);
    void PlaceAllHandles();
    static void AddPointArray(TJSONObject &json, const char *name,
                              const std::vector<const TKuVectorMarker *> &markers);
};
