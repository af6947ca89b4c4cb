/*
 * Turns the search popup into a picker: a read-only grid that selects whole rows over cdsQuery,
 * which reads through qryQuery. Four record-navigation arrows sit at the left of the button row,
 * with a status bar below. A double-click or Enter on the grid leads to a click of bbtOK, so each
 * confirmation passes OK's checks, and OK refuses an inactive or empty list. Search, OK and Close
 * each clear the message panel before their base handler runs.
 */
#include "ZZH020.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *navigationButton(QWidget *parent, const QString &name, Qt::ArrowType arrow, const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setArrowType(arrow);
    b->setToolTip(hint);
    // NoFocus keeps the arrows out of the tab chain, so clicking one leaves the focus where it
    // was.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TfrmZZH020::TfrmZZH020(int statusPanels, QWidget *parent) : TfrmZZH010(parent)
{
    cdsQuery.setObjectName(QStringLiteral("cdsQuery"));
    cdsQuery.setQuery(&qryQuery);

    rgrGrid = new TRealDBGrid(panMain);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    rgrGrid->setReadOnly(true);
    rgrGrid->setOption(wgoRowSelect, true);
    rgrGrid->setDataSet(&cdsQuery);
    // Grid events go through runHandler just as the buttons do, so a handler that aborts stays
    // silent.
    rgrGrid->OnDblClick = [this] { runHandler([this] { rgrGridDblClick(); }); };
    rgrGrid->OnKeyDown = [this](int &key, Qt::KeyboardModifiers mods) {
        runHandler([&] { rgrGridKeyDown(key, mods); });
    };
    rgrGrid->OnKeyPress = [this](QChar &key) { runHandler([&] { rgrGridKeyPress(key); }); };
    auto *main = new QVBoxLayout(panMain);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(rgrGrid);

    sbtFirst =
        navigationButton(panButtons, QStringLiteral("sbtFirst"), Qt::UpArrow, QStringLiteral("처음 자료"));
    sbtPrior =
        navigationButton(panButtons, QStringLiteral("sbtPrior"), Qt::LeftArrow, QStringLiteral("앞 자료"));
    sbtNext =
        navigationButton(panButtons, QStringLiteral("sbtNext"), Qt::RightArrow, QStringLiteral("다음 자료"));
    sbtLast =
        navigationButton(panButtons, QStringLiteral("sbtLast"), Qt::DownArrow, QStringLiteral("마지막 자료"));
    int at = 0;
    // Indexes 0 to 3 come before the row's leading stretch, so the arrows sit at the left while OK
    // and Close stay at the right.
    for (QToolButton *b : {sbtFirst, sbtPrior, sbtNext, sbtLast})
        buttonRow()->insertWidget(at++, b);
    bindHandler(sbtFirst, &QToolButton::clicked, &TfrmZZH020::sbtFirstClick);
    bindHandler(sbtPrior, &QToolButton::clicked, &TfrmZZH020::sbtPriorClick);
    bindHandler(sbtNext, &QToolButton::clicked, &TfrmZZH020::sbtNextClick);
    bindHandler(sbtLast, &QToolButton::clicked, &TfrmZZH020::sbtLastClick);

    stbMessage = new TStatusBar(statusPanels, this);
    stbMessage->setObjectName(QStringLiteral("stbMessage"));
    // Panel 0 is centred and 120 wide for the program id; panel 1 is 650 wide for messages.
    stbMessage->setPanelAlignment(0, Qt::AlignHCenter);
    stbMessage->setPanelWidth(0, 120);
    stbMessage->setPanelWidth(1, 650);
    frameLayout()->addWidget(stbMessage);
}

void TfrmZZH020::ShowStatusMessage(const QString &text)
{
    stbMessage->setPanelText(1, text);
}

void TfrmZZH020::FormCreate()
{
    TfrmZZH010::FormCreate();
    // This runs after the base, which has named the form, so programId has its value.
    stbMessage->setPanelText(0, programId());
}

void TfrmZZH020::bbtSearchClick()
{
    ShowStatusMessage({});
    TfrmZZH010::bbtSearchClick();
}

void TfrmZZH020::bbtOKClick()
{
    ShowStatusMessage({});
    // The base has already set Accepted. The abort below stops the handler before its end, so
    // runHandler keeps the popup open.
    TfrmZZH010::bbtOKClick();
    // An empty list has nothing to pick: OK does nothing, so the caller can only get a
    // cancel from it, as from every other picker.
    if (!cdsQuery.active() || cdsQuery.isEmpty())
        throw EAbort();
}

void TfrmZZH020::bbtCloseClick()
{
    ShowStatusMessage({});
    TfrmZZH010::bbtCloseClick();
}

void TfrmZZH020::rgrGridDblClick()
{
    // A row whose first field is null is not confirmed. The click runs bbtOK's own handler, with
    // its checks, in a nested runHandler.
    if (cdsQuery.active() && !cdsQuery.fields(0).isNull())
        bbtOK->click();
}

void TfrmZZH020::rgrGridKeyPress(QChar &key)
{
    if (key != u'\r')
        return;
    // The zeroed key is swallowed, so the grid does not act on Enter itself.
    key = QChar();
    rgrGridDblClick();
}

// An empty hook for descendants; the key is passed by reference so an override can swallow it.
void TfrmZZH020::rgrGridKeyDown(int &, Qt::KeyboardModifiers) {}

void TfrmZZH020::sbtFirstClick()
{
    // Navigating before the first search, while the dataset is closed, does nothing.
    if (cdsQuery.active())
        cdsQuery.first();
}

void TfrmZZH020::sbtPriorClick()
{
    if (cdsQuery.active())
        cdsQuery.prior();
}

void TfrmZZH020::sbtNextClick()
{
    if (cdsQuery.active())
        cdsQuery.next();
}

void TfrmZZH020::sbtLastClick()
{
    if (cdsQuery.active())
        cdsQuery.last();
}
