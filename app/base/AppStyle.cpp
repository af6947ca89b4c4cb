/*
 * Applies the house look to the screens and clears or locks their inputs. ApplyFormStyle walks
 * every widget of a form once, skips the inner parts of composite controls, and styles buttons,
 * edits, labels and grids. SetFocusColor recolours one input when focus enters or leaves it.
 * ClearPanel and SetPanelEditable share forInputsBelow, which visits a panel's descendants down to
 * a depth limit and does not count Qt's own helper containers as levels.
 */
#include "AppStyle.h"

#include "FieldKeys.h"
#include "MessageBoxes.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QFont>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Part of another control: a combo's or spin box's own line edit, a cell editor of a
// grid or item view.
bool isInnerPart(const QWidget *w)
{
    // A combo box or spin box as the direct parent makes the widget that control's line edit. A
    // grid or item view anywhere above it makes it a cell editor, however deeply it is nested.
    const QWidget *p = w->parentWidget();
    if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p))
        return true;
    for (; p; p = p->parentWidget())
        if (qobject_cast<const TCustomRealGrid *>(p) || qobject_cast<const QAbstractItemView *>(p))
            return true;
    return false;
}

// Levels between a widget and `panel`, not counting the containers Qt adds of its
// own (a tab widget's stack, a scroll area's viewport); -1 when outside it.
int depthBelow(const QWidget *w, const QWidget *panel)
{
    int depth = 0;
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        // Containers whose object name starts with "qt_" are Qt's own and add no level. The panel
        // itself is counted, so a direct child is at depth 1. For an edit inside a group box
        // inside the panel, the group box gives 1 and the panel 2.
        if (!p->objectName().startsWith(QLatin1String("qt_")))
            ++depth;
        if (p == panel)
            return depth;
    }
    return -1;
}

template <class F> void forInputsBelow(QWidget *panel, int maxDepth, F &&f)
{
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        const int d = depthBelow(w, panel);
        // Depth 0 only comes up when the panel itself has a "qt_" name; such children are skipped,
        // like widgets that lie too deep and inner parts.
        if (d >= 1 && d <= maxDepth && !isInnerPart(w))
            f(w);
    }
}

bool isMemo(const QWidget *w)
{
    return qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

bool isReadOnlyInput(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->isReadOnly();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(w))
        return m->isReadOnly();
    if (auto *m = qobject_cast<const QTextEdit *>(w))
        return m->isReadOnly();
    return false;
}

void setInputColor(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    if (qobject_cast<QComboBox *>(w))
        p.setColor(QPalette::Button, c); // a drop-down list paints its face with it
    w->setPalette(p);
}

void centreVertically(QLineEdit *e)
{
    // Only the vertical bits are replaced; the horizontal alignment, such as a right-aligned
    // number, stays.
    e->setAlignment((e->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

// Selection and fixed area in the selection colour, titles in the title colour with
// white text, read-only columns in the read-only colour and the others white. A key or
// display column keeps its colour: the grid input screens find those columns by it.
void styleGrid(TCustomRealGrid *grid)
{
    grid->setSelectionColors(HouseColor::GridSelection, clWhite);
    grid->setFixedColors(HouseColor::GridSelection, clBlack);
    for (int c = 0; c < grid->colCount(); ++c) {
        TRealGridColumn &col = grid->column(c);
        col.setTitleColors(HouseColor::GridTitle, clWhite);
        if (!col.isKey() && !col.isDisplay())
            col.setColor(col.readOnly() ? HouseColor::ReadOnlyColumn : clWhite);
    }
}

} // namespace

void EnsureHouseFonts()
{
    // A function-local static runs the lambda once per process, so repeated calls add no duplicate
    // substitutions.
    static const bool done = [] {
        const QStringList korean{QStringLiteral("Gulim"), QStringLiteral("NanumGothic"),
                                 QStringLiteral("Noto Sans CJK KR"), QStringLiteral("UnDotum")};
        QFont::insertSubstitutions(QStringLiteral("굴림"), korean);
        QFont::insertSubstitutions(QStringLiteral("굴림체"), korean);
        return true;
    }();
    Q_UNUSED(done)
}

void ApplyFormStyle(QWidget *form)
{
    EnsureHouseFonts();
    QStringList forbidden;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (isInnerPart(w))
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (b->text() == QStringLiteral("도움말"))
                b->setCursor(Qt::WhatsThisCursor);
        } else if (auto *e = qobject_cast<TwEdit *>(w)) {
            centreVertically(e);
        } else if (auto *m = qobject_cast<TwMaskEdit *>(w)) {
            centreVertically(m);
        } else if (auto *l = qobject_cast<TwLabel *>(w)) {
            l->setAlignment((l->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        }
        if (auto *grid = qobject_cast<TCustomRealGrid *>(w))
            styleGrid(grid);
        const QByteArray cls = w->metaObject()->className();
        // The exact class name is compared, so subclasses such as the W controls pass and only
        // plain Qt instances are collected. The error boxes come after the walk, one box per
        // offending control, and the styling of the rest is not interrupted.
        if (cls == "QLineEdit" || cls == "QComboBox")
            forbidden << QString::fromLatin1(cls);
    }
    for (const QString &cls : forbidden)
        ShowErrorDialog(
            QStringLiteral("사용이 금지된 컴포넌트가 사용되었습니다.\r\r전산실로 문의하십시요.\r\r") + cls);
}

void SetFocusColor(QWidget *control, bool entering)
{
    const bool combo = qobject_cast<QComboBox *>(control);
    if (!combo && !qobject_cast<QLineEdit *>(control) && !isMemo(control))
        return;
    const bool readOnly = isReadOnlyInput(control);
    if (entering) {
        // isReadOnlyInput returns false for combos, so a combo always turns yellow. A read-only
        // edit or memo keeps its colour when focus enters it.
        if (combo || !readOnly)
            setInputColor(control, ToQColor(HouseColor::FocusedInput));
    } else {
        // Leaving sets the button-face or window colour according to the read-only state, whatever
        // colour the control had before it was entered.
        setInputColor(control, ToQColor(readOnly ? clBtnFace : clWindow));
    }
}

void ClearPanel(QWidget *panel)
{
    forInputsBelow(panel, 5, [](QWidget *w) {
        // The first cast that matches decides, so the order of the tests matters: TwNumEdit is
        // tried before the QLineEdit case and TwNumLabel before TwLabel. An empty combo gets -1,
        // meaning no current entry. A plain QLabel is only touched when it holds a picture.
        if (auto *n = qobject_cast<TwNumEdit *>(w))
            n->setValue(Decimal());
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            e->clear();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->setCurrentIndex(c->count() > 0 ? 0 : -1);
        else if (auto *nl = qobject_cast<TwNumLabel *>(w))
            nl->setValue(Decimal());
        else if (auto *l = qobject_cast<TwLabel *>(w)) {
            // A TwLabel that shows no value is a caption and keeps its text.
            if (l->showsValue())
                l->clear();
        } else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->clear();
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            t->clear();
        else if (auto *image = qobject_cast<QLabel *>(w); image && !image->pixmap().isNull())
            image->setPixmap(QPixmap());
    });
}

void SetPanelEditable(QWidget *panel, bool editable)
{
    forInputsBelow(panel, 3, [editable](QWidget *w) {
        // Tool buttons are only enabled or disabled; their tab stop, read-only state and colour
        // are left alone.
        if (qobject_cast<QToolButton *>(w)) {
            w->setEnabled(editable);
            return;
        }
        auto *line = qobject_cast<QLineEdit *>(w);
        const bool input = line || qobject_cast<QComboBox *>(w) || isMemo(w);
        if (!input)
            return;
        w->setEnabled(editable);
        // A locked input is disabled and also leaves the tab order, and edits and memos become
        // read-only. Combos have no read-only state and rely on being disabled.
        SetTabStop(w, editable);
        if (line)
            line->setReadOnly(!editable);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->setReadOnly(!editable);
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            t->setReadOnly(!editable);
        // White when editable, button face when locked; through setInputColor a combo's button
        // face gets the same colour.
        setInputColor(w, ToQColor(editable ? clWhite : clBtnFace));
    });
}
