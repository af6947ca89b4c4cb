#include "DXI040.h"

#include "GoodsKit.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/forms/PanelKit.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QScopeGuard>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

TfrmDXI040::TfrmDXI040(QWidget *parent) : TfrmDZI020(parent)
{
    using namespace PanelKit;
    setObjectName(QStringLiteral("frmDXI040"));
    setWindowTitle(QStringLiteral("메이드관리"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;
    ListAfterSave = true;

    auto *criteria = new QWidget(this);
    auto *line = new QHBoxLayout(criteria);
    line->setContentsMargins(0, 0, 0, 0);
    const CodeRow place = AddPlaceRow(line, false);
    edtUpjang = place.edit;
    sbtSearchUpjang = place.button;
    wlbUpjang = place.name;
    line->addStretch();
    PlaceOnSearchPanel(criteria);

    panData->setFixedWidth(330);
    auto *grid = new QGridLayout(panData);
    grid->setContentsMargins(6, 6, 6, 6);
    auto named = [](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    wlbMaidNo = named(ValueLabel(panData, {}, 50), "wlbMaidNo");
    edtMaidName = named(Edit(panData, {}, 30, false, 150), "edtMaidName");
    edtMaidGubun = named(Edit(panData, {}, 2, true, 30), "edtMaidGubun");
    auto *sbtGubun = PickButton(panData, QStringLiteral("sbtSearchMaidGubun"));
    wlbMaidGubun = named(ValueLabel(panData, {}, 90), "wlbMaidGubun");
    medIpsaDate = DateEdit(panData, QStringLiteral("medIpsaDate"));
    medIDNo = named(new TwMaskEdit(panData), "medIDNo");
    medIDNo->setEditMask(QStringLiteral("999999-9999999;0; "));
    medIDNo->setFixedWidth(120);
    wlbAge = named(ValueLabel(panData, {}, 30), "wlbAge");
    edtTelNo = named(Edit(panData, {}, 20, false, 120), "edtTelNo");
    edtTelNo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), edtTelNo));
    mmoRemarks = named(new QPlainTextEdit(panData), "mmoRemarks");
    mmoRemarks->setFixedHeight(60);
    PanelRow(grid, 0, QStringLiteral("메이드번호"), {wlbMaidNo});
    PanelRow(grid, 1, QStringLiteral("* 메이드성명"), {edtMaidName});
    PanelRow(grid, 2, QStringLiteral("* 메이드구분"), {edtMaidGubun, sbtGubun, wlbMaidGubun});
    PanelRow(grid, 3, QStringLiteral("* 입 사 일 자"), {medIpsaDate});
    PanelRow(grid, 4, QStringLiteral("주 민 번 호"), {medIDNo, wlbAge});
    PanelRow(grid, 5, QStringLiteral("연   락   처"), {edtTelNo});
    Caption(grid, 6, QStringLiteral("비        고"));
    grid->addWidget(mmoRemarks, 6, 1);
    grid->setRowStretch(7, 1);

    m_upjang = new CodeField(edtUpjang, nullptr, wlbUpjang, GoodsKit::Places(), {QStringLiteral("영업장코드"), false, true},
                             this);
    connect(sbtSearchUpjang, &QToolButton::clicked, this, [this] {
        RunAction([this] {
            FormKit::requireUsable(sbtSearchUpjang);
            if (m_upjang->Pick())
                bbtSearchClick();
        });
    });
    SetFields({
        InputField::Text("MAID_NO", "메이드번호", 70).ReadOnly().With("align=center;footer=count").Bind("wlbMaidNo"),
        InputField::Text("MAID_NAME", "메이드성명", 90).Bind("edtMaidName"),
        InputField::Code("MAID_GUBUN", "메이드구분코드", 40, CommonCodeSource(QStringLiteral("DZ005")), "MAID_GUBUN_NAME")
            .Hidden().Required().Subject("메이드코드").Bind("edtMaidGubun"),
        InputField::Text("MAID_GUBUN_NAME", "메이드구분", 80).ReadOnly().Bind("wlbMaidGubun"),
        InputField::Date("IPSA_DATE", "입사일자", 85).Bind("medIpsaDate"),
        InputField::Text("ID_NO", "주민등록번호", 120).With("align=center;format=999999-9999999;0;").Bind("medIDNo"),
        InputField::Number("AGE", "나이", 45).ReadOnly().With("align=right;footer=text").Bind("wlbAge"),
        InputField::Text("TEL_NO", "연락처", 110).Bind("edtTelNo"),
        InputField::Text("REMARKS", "비고", 200).Bind("mmoRemarks"),
    });
    m_gubun = Code(u"MAID_GUBUN");
    rgrGrid->setFooterVisible(true);
    rgrGrid->OnAfterCalcFooters = [this] { rgrGrid->setFooterText(Col(u"AGE"), AverageAge(rgrGrid)); };
    // Every maid of the place, also one whose kind is no longer a code; the number
    // masked and the age counted by the server.
    qryQuery.setSql(QStringLiteral(
        "SELECT A.MAID_NO, A.MAID_NAME, A.MAID_GUBUN, B.DETAIL_NAME AS MAID_GUBUN_NAME, A.IPSA_DATE,"
        "       FN_DZ040MS_ID_MASKED(A.ID_NO) AS ID_NO, FN_DZ040MS_AGE(A.ID_NO) AS AGE,"
        "       FN_ZA010MS_04(A.TEL_NO) AS TEL_NO, A.REMARKS"
        "  FROM DZ040MS A"
        "  LEFT JOIN ZX010MS B ON B.HEAD = :AMAID_GUBUN AND B.DETAIL = A.MAID_GUBUN"
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE"
        " ORDER BY A.MAID_NO"));
    prcDProc.setProcName(QStringLiteral("PR_DXI040_01"));
}

TfrmDXI040::~TfrmDXI040() = default;

void TfrmDXI040::FormCreate()
{
    TfrmDZI020::FormCreate();
    m_upjang->setCode(CurUpjangCode);
}

int TfrmDXI040::AgeOf(const QString &idNo, const QString &today)
{
    const QString id = QString(idNo).remove(u'-');
    if (id.size() <= 7)
        return -1;
    bool ok = false;
    const int yy = id.left(2).toInt(&ok);
    if (!ok)
        return -1;
    const int century = (id[6] == u'1' || id[6] == u'2') ? 1900 : 2000;
    int age = today.left(4).toInt() - (century + yy);
    if (id.mid(2, 4).toInt() <= today.mid(4, 4).toInt())
        ++age;
    return age;
}

QString TfrmDXI040::AverageAge(const TRealGrid *grid)
{
    // over the maids whose age is known, to one decimal
    const int ageCol = grid->columnOfField(u"AGE");
    Decimal sum;
    int known = 0;
    for (int r = 0; r < grid->rowCount(); ++r) {
        bool ok = false;
        const int age = grid->cellValue(ageCol, r).trimmed().toInt(&ok);
        if (ok) {
            sum = sum + Decimal::fromInt(age);
            ++known;
        }
    }
    return known == 0 ? QString() : sum.divide(Decimal::fromInt(known), 1).toString();
}

void TfrmDXI040::edtExit(QWidget *sender)
{
    // a typed number shows its age at once; a masked one keeps the server's
    if (sender == medIDNo && !medIDNo->value().contains(u'*')) {
        const int age = AgeOf(medIDNo->value(), GetTodayText());
        if (age >= 0)
            wlbAge->setText(QString::number(age));
    }
    // the mask edit cannot hold the masked digits: a number left as shown stays as sent
    const int r = rgrGrid->row();
    const QString cell = r >= 0 && r < rgrGrid->rowCount() ? Cell(u"ID_NO", r) : QString();
    const bool untouched = sender == medIDNo && cell.contains(u'*') && medIDNo->value() == QString(cell).remove(u'*');
    const bool saved = NoWriteBack;
    if (untouched)
        NoWriteBack = true;
    auto restore = qScopeGuard([this, saved] { NoWriteBack = saved; });
    TfrmDZI020::edtExit(sender);
}

void TfrmDXI040::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    qryQuery.bind(u"AUPJANG_CODE", m_upjang->code()).bind(u"AMAID_GUBUN", QStringLiteral("DZ005"));
    m_searchedUpjang = m_upjang->code();
    TfrmDZI020::bbtSearchClick();
}

bool TfrmDXI040::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    if (Cell(u"MAID_NAME", r).trimmed().isEmpty())
        return RefuseField(edtMaidName, QStringLiteral("메이드성명을(를) 입력하여 주십시요."));
    const QString ipsa = Cell(u"IPSA_DATE", r).trimmed();
    if (ipsa.isEmpty())
        return RefuseField(medIpsaDate, QStringLiteral("입사일자을(를) 입력하여 주십시요."));
    if (!IsValidDate8(ipsa))
        return RefuseField(medIpsaDate, QStringLiteral("입사일자이(가) 잘못 입력되었습니다."));
    const QString gubun = Cell(u"MAID_GUBUN", r).trimmed();
    // a maid of a kind no longer in the codes stays editable as long as her kind stays
    const bool keptKind = rgrGrid->rowStatus(r) < RowStatus::Inserted && !gubun.isEmpty()
                          && Cell(u"MAID_GUBUN_NAME", r).isEmpty() && wlbMaidGubun->text().isEmpty()
                          && GetCodeName(QStringLiteral("DZ005"), gubun).isEmpty();
    if (!keptKind) {
        try {
            m_gubun->Exit();
            m_gubun->Check();
        } catch (const EAbort &) {
            return false;
        }
    }
    const QString id = Cell(u"ID_NO", r).remove(u'-').trimmed();
    if (!id.isEmpty() && !id.contains(u'*') && (id.size() != 13 || !IsValidDate8(QStringLiteral("19") + id.left(6))))
        return RefuseField(medIDNo, QStringLiteral("주민등록번호이(가) 잘못 입력되었습니다."));
    return true;
}

void TfrmDXI040::SaveChanges()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_searchedUpjang);
    TfrmDZI020::SaveChanges();
}
