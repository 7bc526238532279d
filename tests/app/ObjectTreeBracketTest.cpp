// The object tree and the totals through commands that change many objects at once: after each
// command they are what a fresh walk of the tree gives, and each command does its tree work
// once, not once per object.
#include "CommandsFixture.h"

#include "bench/MeasurementFixture.h"

#include "foundation/Propertytools.h"
#include "objects/KuVectorObjectScale.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QLocale>

#include <string>

namespace {

// A measurement of that many objects after a ruler of 250 pixels for 10 mm.
QByteArray MeasurementText(int count, int firstElement = 0)
{
    return QByteArray::fromStdString(MeasurementFixture::FileText(count, firstElement, true));
}

// Steps in which the tree's model took top-level items out, and selection changes.
struct TTreeSteps {
    int Removals = 0;
    int SelectionChanges = 0;
};

class ObjectTreeBracket : public CommandsFixture {
protected:
    ObjectTreeBracket()
    {
        QLocale::setDefault(QLocale::c());
        SetPicture(600, 400);
        QAbstractItemModel *model = Tree().model();
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, &counting,
                         [this](const QModelIndex &parent) {
                             if (!parent.isValid())
                                 ++steps.Removals;
                         });
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, &counting,
                         [this] { ++steps.Removals; });
        QObject::connect(Tree().selectionModel(), &QItemSelectionModel::selectionChanged,
                         &counting, [this] { ++steps.SelectionChanges; });
    }
    ~ObjectTreeBracket() override { QLocale::setDefault(QLocale::system()); }

    QString WriteMeasurement(const QString &name, int count, int firstElement = 0)
    {
        const QString path = PathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(MeasurementText(count, firstElement));
        return path;
    }
    // A measurement of that many objects and its ruler loaded through File > Load Measurement.
    void Load(int count)
    {
        modal.QueueFileName(WriteMeasurement("drawing.zlt", count));
        form->ActionLoadMeasurementExecute();
        ASSERT_EQ(draw->GetObjectCount(), count + 1);
    }
    // Selects exactly the objects (by list index, the ruler being 0) that the rule picks.
    template <typename Pick> void SelectWhere(Pick pick)
    {
        for (int i = 0; i < draw->GetObjectCount(); ++i)
            draw->GetObject(i)->SetSelected(pick(i));
    }
    void ResetCounts()
    {
        steps = {};
        walksBefore = form->TotalsWalks();
        visitedBefore = form->TotalsItemsVisited();
    }
    std::uint64_t Walks() const { return form->TotalsWalks() - walksBefore; }
    std::uint64_t Visited() const { return form->TotalsItemsVisited() - visitedBefore; }

    // One item per object but the ruler, in document order, standing for its object, selected
    // as the object is, with a row per value; the totals as a fresh walk and the document's own
    // areas give them.
    void ExpectTreeAndTotalsAsComputedAfresh()
    {
        std::vector<TKuVectorObject *> listed;
        double area = 0;
        TKuPropertyType areaType = ptNone;
        TKuPropertyUnitType areaUnit = putNone;
        for (int i = 0; i < draw->GetObjectCount(); ++i) {
            TKuVectorObject *object = draw->GetObject(i);
            if (qobject_cast<TKuVectorObjectScale *>(object) != nullptr)
                continue;
            listed.push_back(object);
            const TKuPropertyList &values = object->GetValueList();
            for (int v = 0; v < values.Count(); ++v)
                if (values.Name(v) == QLatin1String("Area")) {
                    area += GetObjectPropValue(object, QStringLiteral("Area")).toDouble();
                    areaType = values.Details(v).KuPropertyType();
                    areaUnit = values.Details(v).KuPropertyUnitType();
                }
        }
        ASSERT_EQ(Tree().topLevelItemCount(), int(listed.size()));
        for (int i = 0; i < int(listed.size()); ++i) {
            QTreeWidgetItem *item = Tree().topLevelItem(i);
            ASSERT_EQ(form->ObjectOfItem(item), listed[size_t(i)]) << "item " << i;
            EXPECT_EQ(listed[size_t(i)]->TreeViewItem, item) << "item " << i;
            EXPECT_EQ(item->isSelected(), listed[size_t(i)]->GetSelected()) << "item " << i;
            EXPECT_EQ(item->childCount(), listed[size_t(i)]->GetValueList().Count());
        }
        const QString shownArea = form->EditTotalArea->text();
        const QString shownCount = form->EditObjectCount->text();
        EXPECT_EQ(shownArea, FormatPropValue(area, areaType, areaUnit, frame->PixelsPerUnit(),
                                             frame->UnitText()));
        EXPECT_EQ(shownCount, QString::number(listed.size()));
        form->UpdateTotals();
        EXPECT_EQ(shownArea, form->EditTotalArea->text());
        EXPECT_EQ(shownCount, form->EditObjectCount->text());
    }

    TTreeSteps steps;
    // Ends the counting before the window, whose tree still signals as it goes, is destroyed.
    QObject counting;
    std::uint64_t walksBefore = 0;
    std::uint64_t visitedBefore = 0;
};

// ---- the tree and the totals after each command -------------------------------------------------

class ObjectTreeAfterCommand;

struct TCommandCase {
    const char *Name;
    void (*Run)(ObjectTreeAfterCommand &test);
};

void PrintTo(const TCommandCase &c, std::ostream *out)
{
    *out << c.Name;
}

class ObjectTreeAfterCommand : public ObjectTreeBracket,
                               public ::testing::WithParamInterface<TCommandCase> {
public:
    using ObjectTreeBracket::draw;
    using ObjectTreeBracket::form;
    using ObjectTreeBracket::Load;
    using ObjectTreeBracket::MakeActive;
    using ObjectTreeBracket::modal;
    using ObjectTreeBracket::SelectWhere;
    using ObjectTreeBracket::WriteMeasurement;
    using ObjectTreeBracket::WritePicture;
};

TEST_P(ObjectTreeAfterCommand, TreeAndTotalsAreAsComputedAfresh)
{
    GetParam().Run(*this);
    ExpectTreeAndTotalsAsComputedAfresh();
}

const TCommandCase commandCases[] = {
    {"LoadIntoAnEmptyDrawing", [](ObjectTreeAfterCommand &test) { test.Load(24); }},
    {"LoadKeepingTheObjects",
     [](ObjectTreeAfterCommand &test) {
         test.Load(24);
         test.modal.QueueAnswer(TModalAnswer::No);
         test.modal.QueueFileName(test.WriteMeasurement("more.zlt", 9, 3));
         test.form->ActionLoadMeasurementExecute();
     }},
    {"LoadReplacingTheObjects",
     [](ObjectTreeAfterCommand &test) {
         test.Load(24);
         test.modal.QueueAnswer(TModalAnswer::Yes);
         test.modal.QueueFileName(test.WriteMeasurement("other.zlt", 9, 3));
         test.form->ActionLoadMeasurementExecute();
     }},
    {"SelectAll",
     [](ObjectTreeAfterCommand &test) {
         test.Load(24);
         test.form->ActionSelectAllExecute();
     }},
    {"ClickBesideTheObjectsAfterSelectAll",
     [](ObjectTreeAfterCommand &test) {
         test.Load(24);
         test.form->ActionSelectAllExecute();
         test.draw->ScrollBoxDrawMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, 5990, 3995);
         test.draw->ScrollBoxDrawMouseUp(nullptr, Qt::LeftButton, Qt::NoModifier, 5990, 3995);
     }},
    {"DeleteAll",
     [](ObjectTreeAfterCommand &test) {
         test.Load(24);
         test.form->ActionSelectAllExecute();
         test.form->ActionDeleteObjectsExecute();
     }},
    {"DeleteEveryOtherObject",
     [](ObjectTreeAfterCommand &test) {
         test.Load(24);
         test.SelectWhere([](int i) { return i % 2 == 1; });
         test.form->ActionDeleteObjectsExecute();
     }},
    {"DeleteARunOfObjects",
     [](ObjectTreeAfterCommand &test) {
         test.Load(24);
         test.SelectWhere([](int i) { return i >= 5 && i < 12; });
         test.form->ActionDeleteObjectsExecute();
     }},
    {"DeleteKeepsTheOtherSelection",
     [](ObjectTreeAfterCommand &test) {
         test.Load(24);
         test.SelectWhere([](int i) { return i == 3 || i == 9 || i == 20; });
         // The first goes; the other two stay selected.
         test.draw->DeleteObject(3);
     }},
    {"CutTheSelection",
     [](ObjectTreeAfterCommand &test) {
         test.Load(24);
         test.SelectWhere([](int i) { return i % 3 == 0 && i > 0; });
         test.form->ActionCutObjectsExecute();
     }},
    {"PasteTheCopiedObjects",
     [](ObjectTreeAfterCommand &test) {
         test.Load(24);
         test.MakeActive();
         test.SelectWhere([](int i) { return i % 5 == 1; });
         test.form->ActionCopyToClipboardExecute();
         test.form->ActionPasteFromClipboardExecute();
     }},
    {"ReplaceByAPicture",
     [](ObjectTreeAfterCommand &test) {
         test.Load(24);
         test.modal.QueueFileName(test.WritePicture("site.png"));
         test.modal.QueueAnswer(TModalAnswer::Yes);
         test.form->ActionLoadImageExecute();
     }},
    {"DeleteTheRuler",
     [](ObjectTreeAfterCommand &test) {
         test.Load(24);
         test.draw->DeleteObject(test.draw->GetScaleIndex());
     }},
};

INSTANTIATE_TEST_SUITE_P(Commands, ObjectTreeAfterCommand, ::testing::ValuesIn(commandCases),
                         [](const auto &info) { return std::string(info.param.Name); });

// ---- the work of each command -------------------------------------------------------------------

TEST_F(ObjectTreeBracket, LoadWalksTheTotalsOnce)
{
    ResetCounts();
    Load(400);
    EXPECT_EQ(Walks(), 1u);
    EXPECT_EQ(Visited(), 400u);
    EXPECT_EQ(Tree().topLevelItemCount(), 400);
}

TEST_F(ObjectTreeBracket, SelectAllChangesTheTreesSelectionOnce)
{
    Load(400);
    ResetCounts();
    form->ActionSelectAllExecute();
    EXPECT_EQ(steps.SelectionChanges, 1);
    EXPECT_EQ(Tree().selectedItems().size(), 400);
}

struct TDeletionCase {
    const char *Name;
    bool (*Selected)(int index); // by list index, the ruler being 0
    int Staying;
};

void PrintTo(const TDeletionCase &c, std::ostream *out)
{
    *out << c.Name;
}

class ObjectTreeDeletion : public ObjectTreeBracket,
                           public ::testing::WithParamInterface<TDeletionCase> {};

// Each deletion through the window leaves the totals to one walk over the items that stay, and
// the tree takes the items out in one step.
TEST_P(ObjectTreeDeletion, DeletesInOneStepAndWalksTheStayingItemsOnce)
{
    Load(400);
    SelectWhere(GetParam().Selected);
    ResetCounts();
    form->ActionDeleteObjectsExecute();
    EXPECT_EQ(Tree().topLevelItemCount(), GetParam().Staying);
    EXPECT_EQ(Walks(), 1u);
    EXPECT_EQ(Visited(), std::uint64_t(GetParam().Staying));
    EXPECT_EQ(steps.Removals, 1);
}

const TDeletionCase deletionCases[] = {
    {"All", [](int i) { return i > 0; }, 0},
    {"EveryOther", [](int i) { return i % 2 == 1; }, 200},
    {"FirstHalf", [](int i) { return i > 0 && i <= 200; }, 200},
    {"OneInTheMiddle", [](int i) { return i == 150; }, 399},
};

INSTANTIATE_TEST_SUITE_P(Selections, ObjectTreeDeletion, ::testing::ValuesIn(deletionCases),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST_F(ObjectTreeBracket, ReplacingByAPictureWalksTheTotalsOnce)
{
    Load(400);
    ResetCounts();
    modal.QueueFileName(WritePicture("site.png"));
    modal.QueueAnswer(TModalAnswer::Yes);
    form->ActionLoadImageExecute();
    EXPECT_EQ(draw->GetObjectCount(), 0);
    EXPECT_EQ(Walks(), 1u);
    EXPECT_EQ(steps.Removals, 1);
    EXPECT_EQ(form->EditObjectCount->text(), "0");
}

// The window stays alive through a long run of insertions outside a bracket: they let the
// pending messages run, though not for every object.
TEST_F(ObjectTreeBracket, InsertionOutsideABracketLetsPendingMessagesRun)
{
    bool ran = false;
    QTimer::singleShot(0, form.get(), [&] { ran = true; });
    Insert(new TKuVectorObjectScale(draw, {10, 10}, {60, 10}, false));
    EXPECT_TRUE(ran);
}

TEST_F(ObjectTreeBracket, ScatteredDeletionKeepsTheStayingItemsExpandedOrCollapsed)
{
    Load(6);
    Tree().topLevelItem(2)->setExpanded(false);
    SelectWhere([](int i) { return i == 1 || i == 4; });
    form->ActionDeleteObjectsExecute();
    ASSERT_EQ(Tree().topLevelItemCount(), 4);
    const bool expected[] = {true, false, true, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Tree().topLevelItem(i)->isExpanded(), expected[i]) << "item " << i;
}

} // namespace
