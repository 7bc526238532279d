#pragma once

#include "objects/KuVectorTypes.h"
#include "objects/Kuvectorutils.h"
#include "platform/DrawingScene.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QGraphicsItem;
class QImage;
class QWidget;
class TJSONObject;
class TKuVectorObject;
class TKuVectorObjectLine;
class TKuVectorObjectScale;

// The measurement document: owns the measurement objects of one drawing surface, keeps the
// active drawing tool and the default styles of new objects, turns the surface's mouse input
// into drawing and selection, and tells its owner about every change through its events.
//
// The objects draw themselves on their own items of ScrollBoxDraw; the document never paints.
class TKuVectorDraw : public QObject {
    Q_OBJECT
    Q_PROPERTY(KuVectorTypes::TKuVectorInsertMode KuVectorInsertMode READ GetKuVectorInsertMode
                   WRITE SetKuVectorInsertMode)
    Q_PROPERTY(uint StrokeColor READ GetStrokeColor WRITE SetStrokeColor)
    Q_PROPERTY(uint FillColor READ GetFillColor WRITE SetFillColor)
    Q_PROPERTY(KuVectorTypes::TKuStrokeMode StrokeMode READ GetStrokeMode WRITE SetStrokeMode)
    Q_PROPERTY(float MarkerSize READ GetMarkerSize WRITE SetMarkerSize)
    Q_PROPERTY(float LineThickness READ GetLineThickness WRITE SetLineThickness)
    Q_PROPERTY(int MagicWandThreshold READ GetMagicWandThreshold WRITE SetMagicWandThreshold)
    Q_PROPERTY(uint MarkerStrokeColor READ GetMarkerStrokeColor WRITE SetMarkerStrokeColor)
    Q_PROPERTY(uint MarkerFillColor READ GetMarkerFillColor WRITE SetMarkerFillColor)
    Q_PROPERTY(QString FontName READ GetFontName WRITE SetFontName)
    Q_PROPERTY(float FontSize READ GetFontSize WRITE SetFontSize)
    Q_PROPERTY(int SelectedObjectCount READ GetSelectedObjectCount)
    Q_PROPERTY(bool RulerVisible READ GetRulerVisible WRITE SetRulerVisible)

public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;
    using TNotifyInsertModeChangedEvent = std::function<void(TKuVectorInsertMode vim)>;

    // Takes over the mouse handlers of scrollBoxDraw; neither argument is owned.
    TKuVectorDraw(DrawingScene *scrollBoxDraw, QWidget *rectangleDrawMain);
    ~TKuVectorDraw() override;

    DrawingScene *ScrollBoxDraw() const { return m_scrollBoxDraw; }
    QWidget *RectangleDrawMain() const { return m_rectangleDrawMain; }

    // The bracket of visual changes; brackets nest and the surface repaints once when the
    // outermost one closes. Prefer TUpdateGuard.
    void BeginUpdate();
    void EndUpdate();
    int UpdateDepth() const { return m_updateDepth; }
    class TUpdateGuard {
    public:
        explicit TUpdateGuard(TKuVectorDraw *draw) : m_draw(draw) { m_draw->BeginUpdate(); }
        ~TUpdateGuard() { m_draw->EndUpdate(); }
        TUpdateGuard(const TUpdateGuard &) = delete;
        TUpdateGuard &operator=(const TUpdateGuard &) = delete;

    private:
        TKuVectorDraw *m_draw;
    };

    // The object list, in creation order.
    int GetObjectCount() const { return static_cast<int>(m_objects.size()); }
    TKuVectorObject *GetObject(int index) const;
    bool IsObjectSelected(int index) const;
    int GetSelectedObjectCount() const;
    // Index of the first ruler, or -1.
    int GetScaleIndex() const;
    bool DeleteObject(int index);
    void DeleteSelected();
    void Clear();
    void BringToFront();
    void SendToBack();
    void UpdateAllObjects();

    void SetZoom(double zoom) { m_zoom = zoom; }
    double GetZoom() const { return m_zoom; }
    void SetScreenScale(double scale) { m_screenScale = scale; }
    double GetScreenScale() const { return m_screenScale; }

    // Default styles of new objects; the first five also restyle the selected objects.
    std::uint32_t GetStrokeColor() const { return m_strokeColor; }
    void SetStrokeColor(std::uint32_t value);
    std::uint32_t GetFillColor() const { return m_fillColor; }
    void SetFillColor(std::uint32_t value);
    TKuStrokeMode GetStrokeMode() const { return m_strokeMode; }
    void SetStrokeMode(TKuStrokeMode value);
    QString GetFontName() const { return m_fontName; }
    void SetFontName(const QString &value);
    float GetFontSize() const { return m_fontSize; }
    void SetFontSize(float value);
    float GetLineThickness() const { return m_lineThickness; }
    void SetLineThickness(float value);
    float GetMarkerSize() const { return m_markerSize; }
    void SetMarkerSize(float value);
    int GetMagicWandThreshold() const { return m_magicWandThreshold; }
    void SetMagicWandThreshold(int value) { m_magicWandThreshold = value; }
    std::uint32_t GetMarkerStrokeColor() const { return m_markerStrokeColor; }
    void SetMarkerStrokeColor(std::uint32_t value) { m_markerStrokeColor = value; }
    std::uint32_t GetMarkerFillColor() const { return m_markerFillColor; }
    void SetMarkerFillColor(std::uint32_t value) { m_markerFillColor = value; }

    // Called by the objects; each fires its event when one is assigned.
    void DoObjectChanged(TKuVectorObject *object);
    void DoObjectSelected(TKuVectorObject *object);
    void DoObjectDeselected(TKuVectorObject *object);
    // The interactive creation of the object has ended.
    void DoObjectInserted(TKuVectorObject *object);
    void DoObjectDataChanged(TKuVectorObject *object);

    // Drawing tools and the surface's mouse input. Sender is the item whose local coordinates
    // X and Y are, or null when they are picture pixels of the surface.
    TKuVectorInsertMode GetKuVectorInsertMode() const { return m_insertMode; }
    void SetKuVectorInsertMode(TKuVectorInsertMode mode);
    void ScrollBoxDrawMouseDown(QGraphicsItem *sender, Qt::MouseButton button,
                                Qt::KeyboardModifiers shift, double x, double y);
    void ScrollBoxDrawMouseMove(QGraphicsItem *sender, Qt::KeyboardModifiers shift, double x,
                                double y);
    void ScrollBoxDrawMouseUp(QGraphicsItem *sender, Qt::MouseButton button,
                              Qt::KeyboardModifiers shift, double x, double y);
    void DeselectAll();
    // The next object under the point (picture pixels) after the current one, in list order
    // and wrapping around; null when no other object lies there.
    TKuVectorObject *FindObjectAt(TPointF point, TKuVectorObject *current) const;
    void MoveSelected(float dx, float dy, TKuVectorObject *except);
    bool GetRulerVisible() const { return m_rulerVisible; }
    void SetRulerVisible(bool visible);
    TKuVectorObjectScale *AddScaleFromPoints(TPointF p1, TPointF p2, bool select);

    // One element of "VectorObjects": the object it describes, or null.
    TKuVectorObject *AddObjectFromJSON(const TJSONObject &json);
    TKuVectorObjectLine *AddLine(const TJSONObject &json);
    TKuVectorObjectScale *AddScale(const TJSONObject &json);

    TNotifyEvent OnObjectChanged;
    TNotifyEvent OnObjectDataChanged;
    TNotifyEvent OnObjectSelected;
    TNotifyEvent OnObjectDeselected;
    TNotifyEvent OnObjectInserted;
    TNotifyEvent OnObjectDeleted;
    TNotifyEvent OnScaleChanged;
    TNotifyInsertModeChangedEvent OnInsertModeChanged;

    // The object being drawn click by click, or null; it is also in the object list.
    TKuVectorObject *ObjectUnderConstruction = nullptr;
    // The drawing tool stays after an object is finished.
    bool MultiInsertMode = false;
    // The picture the magic wand searches; not owned.
    const QImage *BackgroundBitmap = nullptr;
    // The picture embedded in the last loaded measurement file and its name.
    QString ImageData;
    QString ImageFileName;

private:
    friend class TKuVectorObject; // objects enter and leave the list themselves
    void AddToObjectList(TKuVectorObject *object);
    void RemoveFromObjectList(TKuVectorObject *object);

    void ConnectSurface();
    void SetHitTestAll(bool value);
    template <typename Apply> void ApplyToSelected(Apply apply);
    static void Fire(const TNotifyEvent &event, QObject *sender);
    void ReadCommonKeys(TKuVectorObject *object, const TJSONObject &json);
    bool ReadTwoPoints(const TJSONObject &json, TPointD &p1, TPointD &p2) const;

    DrawingScene *m_scrollBoxDraw;
    QWidget *m_rectangleDrawMain;
    std::vector<TKuVectorObject *> m_objects;
    int m_updateDepth = 0;
    double m_zoom = 1.0;
    double m_screenScale = 1.0;
    TKuVectorInsertMode m_insertMode = vimNone;
    std::uint32_t m_strokeColor = 0xFF000000;
    std::uint32_t m_fillColor = 0x00FFFFFF;
    TKuStrokeMode m_strokeMode = vsmMeasure;
    std::uint32_t m_markerStrokeColor = 0xFFFFFF00;
    std::uint32_t m_markerFillColor = 0x20FFFF00;
    float m_lineThickness = 0;
    QString m_fontName;
    float m_fontSize = 0;
    int m_magicWandThreshold = 20;
    bool m_rulerVisible = true;
    float m_markerSize = 10.0f;
};
