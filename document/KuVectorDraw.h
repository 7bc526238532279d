#pragma once

#include "document/KuVectorObjectList.h"
#include "objects/KuVectorTypes.h"
#include "objects/Kuvectorutils.h"
#include "platform/DrawingScene.h"
#include "platform/JsonObject.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QGraphicsItem;
class QImage;
class TJSONObject;
class TKuVectorObject;
class TKuVectorObjectLine;
class TKuVectorObjectScale;

// ---- measurement file, clipboard and drawing tools: declarations used below -----------------
class QGraphicsRectItem;
class TKuVectorObjectAngle;
class TKuVectorObjectBezier;
class TKuVectorObjectBezierClosed;
class TKuVectorObjectCircle;
class TKuVectorObjectDxf;
class TKuVectorObjectEllipse;
class TKuVectorObjectPolygon;
class TKuVectorObjectPolygonBase;
class TKuVectorObjectPolygonMagicWand;
class TKuVectorObjectPolyline;
class TKuVectorObjectRectangle;
class TKuVectorObjectText;
// ---------------------------------------------------------------------------------------------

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

    DrawingScene *ScrollBoxDraw() const { return m_scrollBoxDraw.data(); }
    QWidget *RectangleDrawMain() const { return m_rectangleDrawMain.data(); }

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
    int GetObjectCount() const { return m_objects.Count(); }
    TKuVectorObject *GetObject(int index) const;
    const TKuVectorObjectList &ObjectList() const { return m_objects; }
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
    // The picture embedded in the last loaded measurement file (its Base64 text) and its name.
    QByteArray ImageData;
    QString ImageFileName;

private:
    friend class TKuVectorObject; // objects enter and leave the list themselves
    void AddToObjectList(TKuVectorObject *object);
    void RemoveFromObjectList(TKuVectorObject *object);

    // Fires OnObjectDeleted, then destroys the object unless a handler has done so.
    void DeleteAnnounced(TKuVectorObject *object);
    void ConnectSurface();
    void SetHitTestAll(bool value);
    // Gives every selected object the style (apply returns whether the object changed), then
    // reports each changed object as a changed value, so the change is listed and saved.
    template <typename Apply> void ApplyToSelected(Apply apply);
    void ReportRestyled(const std::vector<QPointer<TKuVectorObject>> &objects);
    static void Fire(const TNotifyEvent &event, QObject *sender);

    QPointer<DrawingScene> m_scrollBoxDraw;
    QPointer<QWidget> m_rectangleDrawMain;
    TKuVectorObjectList m_objects;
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

    // ---- measurement file, object clipboard, rubber band and creators --------------------
    // (KuVectorDrawFile.cpp, KuVectorDrawLoad.cpp, KuVectorDrawClipboard.cpp,
    // KuVectorDrawSelection.cpp)
public:
    // Writes the measurement file ".zlt" in one go; a failed save keeps the previous file.
    // False, after the error message, when the file cannot be written.
    bool SaveToFile(const QString &fileName, bool containsImageData, const QString &imageFileName,
                    const QByteArray &imageData);
    // What a load does with the objects present: keeps them, or deletes them (each announced)
    // once the file's objects have been read to the end, before they are taken in.
    enum class TLoadMode { KeepObjects, ReplaceObjects };
    // Asked just before the objects are replaced, when the file's header (with its picture
    // data), calibration and objects have been read to the end; false ends the load there.
    using TReplaceCheck = std::function<bool()>;
    // Adds the objects of a measurement file to the document and takes over its calibration,
    // picture data and ruler visibility. False when the file cannot be read (with the error
    // message), is not a measurement or is empty, and then nothing has changed; true also after
    // a reported damage inside. The file's objects are read first and taken in together, so
    // both modes read a file alike, with the same messages; only where a damage ends the
    // reading early does a replacing load end with false, as on a false check, and the objects
    // stay.
    bool LoadFromFile(const QString &fileName, TLoadMode mode = TLoadMode::KeepObjects,
                      const TReplaceCheck &readyToReplace = {});

    // The selected objects as JSON text on the clipboard.
    bool CopyToClipBoard();
    // The objects of the clipboard's JSON text, shifted a little further at each paste. False
    // when the clipboard holds no text; true otherwise, even when nothing was pasted.
    bool PasteFromClipBoard();
    // Pastes since the last copy (the next paste is shifted by 12 and 8 pixels times this).
    std::uint32_t PasteCount = 0;

    // The readers of one "VectorObjects" element: the object, unselected, or null (a failed
    // count check is reported, an unreadable point is not).
    TKuVectorObjectRectangle *AddRectangle(const TJSONObject &json);
    TKuVectorObjectEllipse *AddEllipse(const TJSONObject &json);
    TKuVectorObjectCircle *AddCircle(const TJSONObject &json);
    TKuVectorObjectText *AddText(const TJSONObject &json);
    TKuVectorObjectDxf *AddDxf(const TJSONObject &json);
    TKuVectorObjectPolygon *AddPolygon(const TJSONObject &json);
    TKuVectorObjectPolyline *AddPolyline(const TJSONObject &json);
    TKuVectorObjectBezier *AddBezier(const TJSONObject &json);
    TKuVectorObjectBezierClosed *AddBezierClosed(const TJSONObject &json);
    TKuVectorObjectPolygonMagicWand *AddPolygonMagicWand(const TJSONObject &json);
    TKuVectorObjectAngle *AddAngle(const TJSONObject &json);
    // The first count points of the array; false when one of them is missing or unreadable.
    static bool ReadPointsFromJSON(const rapidjson::Value *array, int count,
                                   std::vector<TPointD> &points);
    // Whether the object has a pair of exactly this name.
    static bool HasJSONKey(const TJSONObject &json, const QString &name);

    // Selects every object with a defining handle inside the rectangle (surface coordinates);
    // the ruler only while it is visible.
    void SelectObjectsInRect(float left, float top, float right, float bottom);
    TKuVectorObjectText *AddTextFromPoints(TPointF p1, TPointF p2, TPointF p3, TPointF p4,
                                           TPointF rotationPoint, bool select);
    TKuVectorObjectDxf *AddDxfFromPoints(TPointF p1, TPointF p2, TPointF p3, TPointF p4,
                                         TPointF rotationPoint, bool select);
    // An unselected, finished polygon without points.
    TKuVectorObjectPolygon *AddEmptyPolygon();

    // Where the rubber band was started, whether one is being dragged, and its rectangle while
    // it is shown.
    TPointF RubberBandStart;
    bool RubberBandActive = false;
    QGraphicsRectItem *RubberBand = nullptr;

private:
    // The object of one element, not yet announced; null for an element that is skipped. A
    // damaged element that ends the loops of loading and pasting leaves stopReason set (and no
    // object behind).
    TKuVectorObject *ReadObjectFromJSON(const TJSONObject &json, QString &stopReason);
    // The same for an element of those loops; a damaged element raises its error.
    TKuVectorObject *ReadListElement(const rapidjson::Value &element, const TJSONObject &root);
    // Makes the object hit-testable with the others and fires OnObjectInserted; null when a
    // handler has deleted it.
    TKuVectorObject *AnnounceInserted(TKuVectorObject *object);
    TKuVectorObject *ReadObjectOfType(const QString &type, const TJSONObject &json);
    // Whether a ruler element is skipped: the drawing has its one ruler, or the load has.
    bool HasRulerAlready() const;
    void ReadCommonPairs(TKuVectorObject *object, const TJSONObject &json);
    bool LoadFromUtf8(QByteArray text, TLoadMode mode, const TReplaceCheck &readyToReplace);
    bool ReadFileHeader(const TJSONObject &root, std::optional<bool> &rulerVisible);

    // A calibration of a file or the clipboard.
    struct TFileCalibration {
        QString Unit;
        double ImageDistance = 0;
        double RealDistance = 0;
    };
    // What reading a file's calibration and objects ended with; the objects are held.
    struct TFileReading {
        std::optional<TFileCalibration> Calibration; // a sound one, not applied yet
        bool EndedEarly = false;                     // a damage ended it, reported
    };
    // Reads the calibration and the objects into the held objects. A keeping load applies the
    // calibration before the objects are read; a replacing one leaves it in the result.
    TFileReading ReadCalibrationAndObjects(const TJSONObject &root, TLoadMode mode);
    // The file's calibration; none when it is unsound (reported). Damaged pairs raise an error.
    std::optional<TFileCalibration> ReadCalibration(const TJSONObject &root);
    void ReadObjects(const TJSONObject &root);
    // Takes the held objects into the document, applies a calibration that is left, then
    // announces the objects.
    void TakeInHeldObjects(const std::optional<TFileCalibration> &calibration);
    // Hands the calibration to the calibration dialog and fires OnScaleChanged.
    void ApplyCalibration(const TFileCalibration &calibration);
    static QString RefusedCalibrationText(const TFileCalibration &calibration);

    // The objects a load has read so far: outside the object list and told to no one until
    // the load takes them in; destroyed, unannounced, when it does not.
    class THeldObjects;
    THeldObjects *m_held = nullptr;
    bool IsHeld(const TKuVectorObject *object) const;
    void PasteObjects(const TJSONObject &root);
    // One report, after a load or a paste, of the polygons among the objects read whose edges
    // cross one another too often for their area to be measured.
    void ReportPolygonsTooCrossedToMeasure(const std::vector<TKuVectorObject *> &objects,
                                           const QString &caption);
    void AddCalibrationPairs(TJSONObject &root);
    void AddObjectArray(TJSONObject &root, bool selectedOnly);
    void CreateObjectByTool(TPointD pressPoint);
    // The object of a point-list tool at the press point, or null for any other tool.
    TKuVectorObject *CreatePointListByTool(TPointD pressPoint);
    void UseMagicWand(TPointD startPoint);
    void DragRubberBand(TPointD point);
    void FinishRubberBand();
    // Every object hit-testable once per run of insertions (see AddObjectFromJSON).
    bool m_allHitTestOn = false;
    // ---------------------------------------------------------------------------------------
};
