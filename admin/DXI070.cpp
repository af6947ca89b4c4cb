#include "DXI070.h"

#include "DXH070.h"

#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

QToolButton *pickerButton(QWidget *parent, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TfrmDXI070::TfrmDXI070(QWidget *parent) : TfrmDZI020(parent)
{
    setObjectName(QStringLiteral("frmDXI070"));
    setWindowTitle(QStringLiteral("자동매출이체"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;

    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(new QLabel(QStringLiteral("* 영   업   장"), criteria));
    edtUpjang = new TwEdit(criteria);
    edtUpjang->setObjectName(QStringLiteral("edtUpjang"));
    edtUpjang->setMaxLength(4);
    edtUpjang->setTag(11);
    edtUpjang->setMaximumWidth(60);
    sbtSearchUpjang = pickerButton(criteria, "sbtSearchUpjang");
    wlbUpjang = new TwLabel(criteria);
    wlbUpjang->setObjectName(QStringLiteral("wlbUpjang"));
    wlbUpjang->setMinimumWidth(160);
    wlbUpjang->setBorderStyle(TwLabel::Single);
    row->addWidget(edtUpjang);
    row->addWidget(sbtSearchUpjang);
    row->addWidget(wlbUpjang);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);

    panData->setFixedWidth(330);
    auto *form = new QFormLayout(panData);
    auto *line = new QHBoxLayout;
    edtMenuCode = new TwEdit(panData);
    edtMenuCode->setObjectName(QStringLiteral("edtMenuCode"));
    edtMenuCode->setMaxLength(5);
    edtMenuCode->setTag(15);
    edtMenuCode->setCharCase(TwEdit::UpperCase);
    edtMenuCode->setHint(QStringLiteral("MENU_CODE"));
    edtMenuCode->setMinimumWidth(80);
    edtMenuCode->setMaximumWidth(90);
    sbtSearchMenuCode = pickerButton(panData, "sbtSearchMenuCode");
    wlbMenuCode = new TwLabel(panData);
    wlbMenuCode->setObjectName(QStringLiteral("wlbMenuCode"));
    wlbMenuCode->setHint(QStringLiteral("MENU_NAME"));
    wlbMenuCode->setMinimumWidth(120);
    line->addWidget(edtMenuCode);
    line->addWidget(sbtSearchMenuCode);
    line->addWidget(wlbMenuCode);
    form->addRow(QStringLiteral("* 메뉴코드 (식음료업장)"), line);

    auto *note = new QLabel(
        QStringLiteral("* 등록된 메뉴코드 또는 식음료업장은 입실등록 시 자동으로 매출이체설정에 등록됩니다."),
        panButtons);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setStyleSheet(QStringLiteral("color: blue;"));
    buttonRow()->insertWidget(0, note);

    SetFields({
        InputField::Text("MENU_CODE", "메뉴코드 (식음료업장)", 150).Key().MaxLength(5).Center(),
        InputField::Text("MENU_NAME", "메뉴명 (업장명)", 220).ReadOnly(),
    });
    qryQuery.setSql(QStringLiteral(
        "SELECT A.MENU_CODE, B.MENU_NAME FROM DZ070MS A,"
        "       (SELECT DISTINCT MENU_CODE, MENU_NAME FROM JB010MS"
        "         WHERE UPJANG_CODE = :AUPJANG_CODE AND USE_YN = 'Y' AND :ATASK_DATE BETWEEN DATE_FROM AND "
        "DATE_TO"
        "           AND TYPE_CODE_1 = :ATYPE_CODE_ETC AND MENU_ITEM2 = '1'"
        "        UNION ALL"
        "        SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS"
        "         WHERE UPJANG_CODE <> :AUPJANG_CODE AND DIRECT_MANAGE_YN = 'Y' AND USE_YN = 'Y') B"
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.MENU_CODE = B.MENU_CODE"
        " ORDER BY A.MENU_CODE"));
    prcDProc.setProcName(QStringLiteral("PR_DXI070_01"));

    FormKit::bind(sbtSearchUpjang, &QToolButton::clicked, this, &TfrmDXI070::sbtSearchUpjangClick);
    FormKit::bind(sbtSearchMenuCode, &QToolButton::clicked, this, &TfrmDXI070::sbtSearchMenuCodeClick);
}

void TfrmDXI070::FormCreate()
{
    TfrmDZI020::FormCreate();
    edtUpjang->setText(CurUpjangCode);
    wlbUpjang->setText(GetUpjangName(CurUpjangCode, true));
}

QString TfrmDXI070::menuName(const QString &code) const
{
    if (code.isEmpty() || m_place.isEmpty())
        return {};
    return LookupText(QStringLiteral("SELECT FN_DXI070_MENU_NAME(:AUPJANG_CODE, :AMENU_CODE)"),
                      {{u"AUPJANG_CODE", m_place}, {u"AMENU_CODE", code}});
}

void TfrmDXI070::sbtSearchUpjangClick()
{
    if (!isSearchMode())
        return;
    QString code, name;
    if (!PickUpjang(code, name, true))
        return;
    edtUpjang->setText(code);
    wlbUpjang->setText(name);
    bbtSearchClick();
}

void TfrmDXI070::sbtSearchMenuCodeClick()
{
    QString code, name;
    if (!PickTransferMenu(m_place, code, name))
        return;
    edtMenuCode->setText(code);
    wlbMenuCode->setText(name);
    edtExit(edtMenuCode);
    edtMenuCode->setFocus(Qt::OtherFocusReason);
}

void TfrmDXI070::bbtSearchClick()
{
    const QString upjang = edtUpjang->text().trimmed();
    if (upjang.isEmpty()) {
        RefuseField(edtUpjang, QStringLiteral("영업장코드을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    const QString name = GetUpjangName(upjang, true);
    wlbUpjang->setText(name);
    if (name.isEmpty()) {
        RefuseField(edtUpjang, QStringLiteral("영업장코드이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    m_place = upjang;
    qryQuery.bind(u"AUPJANG_CODE", upjang)
        .bind(u"ATASK_DATE", TaskDateOf(upjang))
        .bind(u"ATYPE_CODE_ETC", QStringLiteral("D3"));
    TfrmDZI020::bbtSearchClick();
}

void TfrmDXI070::edtExit(QWidget *sender)
{
    if (sender == edtMenuCode) {
        const QString name = menuName(edtMenuCode->text().trimmed());
        wlbMenuCode->setText(name);
        const int r = rgrGrid->row();
        if (r >= 0 && rgrGrid->rowStatus(r) >= RowStatus::Inserted)
            SetCell(u"MENU_NAME", name, r);
    }
    TfrmDZI020::edtExit(sender);
}

bool TfrmDXI070::CheckData()
{
    const int r = rgrGrid->row();
    if (r < 0)
        return true;
    const QString code = Cell(u"MENU_CODE", r).trimmed();
    if (code.isEmpty())
        return RefuseField(edtMenuCode, QStringLiteral("메뉴코드(식음료업장)을(를) 입력하여 주십시요."));
    if (menuName(code).isEmpty())
        return RefuseField(edtMenuCode, QStringLiteral("메뉴코드(식음료업장)이(가) 잘못 입력되었습니다."));
    return true;
}

// The list belongs to the place searched: its rows are saved under it.
void TfrmDXI070::bbtSaveClick()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_place);
    if (SaveGrid())
        ListAgain();
}

void TfrmDXI070::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
}
