#include "DHS030.h"

#include "HkMaster.h"
#include "HkStock.h"

#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace col;

namespace {

// The items put into the rooms of a place, rooms joined on place and room.
const InquiryPage kDHS030{
    .name = QStringLiteral("frmDHS030"),
    .caption = QStringLiteral("저장품 객실투입현황"),
    .period = Period::MonthStart,
    .periodTitle = QStringLiteral("투입일자"),
    .sql = QStringLiteral(
        "SELECT A.TASK_DATE, A.ROOM_NO, D.ROOM_TYPE, A.FIXTURE_GUBUN,\n"
        "       FN_GET_CODE_NAME(CAST(:AFIXTURE_GUBUN AS TEXT), A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,\n"
        "       C.FIXTURE_CODE, C.FIXTURE_NAME, A.FIXTURE_CNT, B.MAID_NO, B.MAID_NAME\n"
        "  FROM DH010MS A\n"
        "  JOIN DZ040MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MAID_NO = A.MAID_NO\n"
        "  JOIN DZ050MS C ON C.UPJANG_CODE = A.UPJANG_CODE AND C.FIXTURE_GUBUN = A.FIXTURE_GUBUN\n"
        "                AND C.FIXTURE_CODE = A.FIXTURE_CODE\n"
        "  JOIN DZ020MS D ON D.UPJANG_CODE = A.UPJANG_CODE AND D.ROOM_NO = A.ROOM_NO\n"
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
        "   AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        "   AND A.ROOM_NO LIKE :AROOM_NO AND A.FIXTURE_GUBUN LIKE :AFIXTURE_GUBUN_CODE\n"
        "   AND A.FIXTURE_CODE LIKE :AFIXTURE_CODE_CODE AND A.MAID_NO LIKE :AMAID_NO\n"
        "ORDER BY A.ROOM_NO, A.FIXTURE_GUBUN"),
    .params = {{QStringLiteral("AFIXTURE_GUBUN"), QStringLiteral("DG012")}},
    .columns = {{QStringLiteral("투입일자"), QStringLiteral("TASK_DATE"), 80, Center, QStringLiteral("9999-99-99"), Print | Sort},
                {QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 65, Center, {}, Print | Sort},
                {QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 60, Center},
                {QStringLiteral("품목구분코드"), QStringLiteral("FIXTURE_GUBUN"), 60, Center, {}, Hidden | Sort},
                {QStringLiteral("품목구분명"), QStringLiteral("FIXTURE_GUBUN_NAME"), 90, Left, {}, Print | Sort},
                {QStringLiteral("품목코드"), QStringLiteral("FIXTURE_CODE"), 60, Center, {}, Hidden | Sort},
                {.title = QStringLiteral("품목명"), .field = QStringLiteral("FIXTURE_NAME"), .width = 140,
                 .flags = Print | Sort},
                {.title = QStringLiteral("투입수량"), .field = QStringLiteral("FIXTURE_CNT"), .width = 70, .align = Right,
                 .format = QStringLiteral(",0"), .printTitle = QStringLiteral("수량")},
                {.title = QStringLiteral("메이드번호"), .field = QStringLiteral("MAID_NO"), .width = 70, .align = Center,
                 .flags = Print | Hidden | Sort},
                {.title = QStringLiteral("메이드명"), .field = QStringLiteral("MAID_NAME"), .width = 90}},
    .sorts = {QStringLiteral("ROOM_NO"), QStringLiteral("FIXTURE_GUBUN")},
    .report = {QStringLiteral("DHP030"), QStringLiteral("저장품 객실투입현황")}};

const InquiryPage kDHS040{
    .name = QStringLiteral("frmDHS040"),
    .caption = QStringLiteral("저장품 파손/분실/폐기 현황"),
    .period = Period::MonthStart,
    .periodTitle = QStringLiteral("처리일자"),
    .sql = QStringLiteral(
        "SELECT A.TASK_DATE, A.DONG_GUBUN, B.DONG_NAME, A.LOSS_GUBUN,\n"
        "       FN_GET_CODE_NAME(CAST(:ALOSS_GUBUN AS TEXT), A.LOSS_GUBUN) AS LOSS_GUBUN_NAME, A.FIXTURE_GUBUN,\n"
        "       FN_GET_CODE_NAME(CAST(:AFIXTURE_GUBUN AS TEXT), A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,\n"
        "       A.FIXTURE_CODE, C.FIXTURE_NAME, A.FIXTURE_CNT, A.INSERT_EMP_NO,\n"
        "       FN_GET_EMP_NAME(A.INSERT_EMP_NO) AS INSERT_EMP_NAME, A.REMARKS\n"
        "  FROM DH020MS A\n"
        "  JOIN DZ021MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.DONG_GUBUN = A.DONG_GUBUN\n"
        "  JOIN DZ050MS C ON C.UPJANG_CODE = A.UPJANG_CODE AND C.FIXTURE_GUBUN = A.FIXTURE_GUBUN\n"
        "                AND C.FIXTURE_CODE = A.FIXTURE_CODE\n"
        " WHERE A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO AND A.UPJANG_CODE = :AUPJANG_CODE\n"
        "   AND A.DONG_GUBUN LIKE :ADONG_GUBUN AND A.LOSS_GUBUN LIKE :ALOSS_GUBUN_CODE\n"
        "   AND A.FIXTURE_GUBUN LIKE :AFIXTURE_GUBUN_CODE AND A.FIXTURE_CODE LIKE :AFIXTURE_CODE_CODE\n"
        "ORDER BY A.TASK_DATE, A.DONG_GUBUN"),
    .params = {{QStringLiteral("ALOSS_GUBUN"), QStringLiteral("DG008")},
               {QStringLiteral("AFIXTURE_GUBUN"), QStringLiteral("DG012")}},
    .columns = {{.title = QStringLiteral("처리일자"), .field = QStringLiteral("TASK_DATE"), .width = 80, .align = Center,
                 .format = QStringLiteral("9999-99-99"), .flags = Print | Sort},
                {QStringLiteral("동코드"), QStringLiteral("DONG_GUBUN"), 50, Center, {}, Hidden | Sort},
                {QStringLiteral("동명"), QStringLiteral("DONG_NAME"), 90},
                {QStringLiteral("처리구분"), QStringLiteral("LOSS_GUBUN"), 50, Center, {}, Hidden | Sort},
                {QStringLiteral("처리구분명"), QStringLiteral("LOSS_GUBUN_NAME"), 70},
                {QStringLiteral("품목구분"), QStringLiteral("FIXTURE_GUBUN"), 50, Center, {}, Hidden | Sort},
                {QStringLiteral("품목구분명"), QStringLiteral("FIXTURE_GUBUN_NAME"), 80},
                {QStringLiteral("품목코드"), QStringLiteral("FIXTURE_CODE"), 50, Center, {}, Hidden | Sort},
                {QStringLiteral("품목명"), QStringLiteral("FIXTURE_NAME"), 120},
                {QStringLiteral("수량"), QStringLiteral("FIXTURE_CNT"), 55, Right, QStringLiteral(",0")},
                {QStringLiteral("담당자사번"), QStringLiteral("INSERT_EMP_NO"), 70, Center, {}, Hidden | Sort},
                {QStringLiteral("담당자명"), QStringLiteral("INSERT_EMP_NAME"), 70},
                {.title = QStringLiteral("참고사항"), .field = QStringLiteral("REMARKS"), .width = 200,
                 .printWidth = 230}},
    .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("DONG_GUBUN")},
    .report = {QStringLiteral("DHP040"), QStringLiteral("저장품 파손/분실/폐기 현황")}};

} // namespace

// ---- the room-stock inquiries ----

THkStockInquiry::THkStockInquiry(const InquiryPage &page, QWidget *parent) : TInquiryPage(page, parent)
{
    using namespace HkMaster;
    m_criteria = new QWidget;
    m_criteria->setObjectName(QStringLiteral("panCriteria"));
    auto *lines = new QVBoxLayout(m_criteria);
    lines->setContentsMargins(0, 0, 0, 0);
    newCriteriaLine();
    PlaceOnSearchPanel(m_criteria);
    edtUpjang = edit(m_criteria, -1, 4, true, 50);
    edtUpjang->setObjectName(QStringLiteral("edtUpjang"));
    sbtSearchUpjang = pickButton(m_criteria, QStringLiteral("sbtSearchUpjang"));
    wlbUpjang = valueLabel(m_criteria, -1, 100);
    wlbUpjang->setObjectName(QStringLiteral("wlbUpjang"));
    addToCriteria(QStringLiteral("* 영업장코드"), {edtUpjang, sbtSearchUpjang, wlbUpjang});
    m_upjang = new CodeField(edtUpjang, sbtSearchUpjang, wlbUpjang, HkStock::placeSource(),
                             {QStringLiteral("영업장코드"), false, true}, this);
}

void THkStockInquiry::newCriteriaLine()
{
    if (m_line)
        panSearch->setMinimumHeight(64);
    m_line = new QHBoxLayout;
    m_line->addStretch(1);
    static_cast<QVBoxLayout *>(m_criteria->layout())->addLayout(m_line);
}

void THkStockInquiry::addToCriteria(const QString &caption, std::initializer_list<QWidget *> widgets)
{
    QBoxLayout *row = m_line;
    row->insertWidget(row->count() - 1, new QLabel(caption, m_criteria));
    for (QWidget *w : widgets)
        row->insertWidget(row->count() - 1, w);
    row->insertSpacing(row->count() - 1, 8);
}

CodeField *THkStockInquiry::addCodeField(const QString &caption, const QString &name, int length, CodeSource source,
                                         bool onlyUsed)
{
    using namespace HkMaster;
    TwEdit *e = edit(m_criteria, -1, length, true, 14 + 9 * length);
    e->setObjectName(name);
    QToolButton *b = pickButton(m_criteria, QStringLiteral("sbtSearch") + name.mid(3));
    TwLabel *l = valueLabel(m_criteria, -1, 80);
    l->setObjectName(QStringLiteral("wlb") + name.mid(3));
    addToCriteria(caption, {e, b, l});
    auto *field = new CodeField(e, b, l, source, {caption.simplified().remove(u' '), onlyUsed}, this);
    m_codes << field;
    return field;
}

void THkStockInquiry::addDongFilter()
{
    cboDong = new TwCombo(m_criteria);
    cboDong->setObjectName(QStringLiteral("cboDong"));
    cboDong->setMinimumWidth(110);
    addToCriteria(QStringLiteral("동         별"), {cboDong});
    m_upjang->OnChange = [this] { FillDongCombo(m_upjang->code(), *cboDong, true, true); };
}

void THkStockInquiry::FormCreate()
{
    TInquiryPage::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    if (cboDong)
        FillDongCombo(m_upjang->code(), *cboDong, true, true);
}

QString THkStockInquiry::NameOf(const CodeField *field)
{
    return field->code().isEmpty() ? QString() : field->name();
}

QString THkStockInquiry::CriteriaKey() const
{
    QStringList parts{medDateFrom->value(), medDateTo->value(), m_upjang->code(), cboDong ? cboDong->value() : QString()};
    if (SortCombosUsed())
        parts << cboSort1->value() << cboSort2->value();
    for (const CodeField *f : m_codes)
        parts << f->code();
    return parts.join(u'|');
}

void THkStockInquiry::bbtSearchClick()
{
    TInquiryPage::bbtSearchClick();
    m_searchedKey = CriteriaKey();
}

void THkStockInquiry::bbtPrintClick()
{
    // a criterion changed after the search: the list is read again under it first
    if (CriteriaKey() != m_searchedKey)
        bbtSearchClick();
    TInquiryPage::bbtPrintClick();
}

void THkStockInquiry::BindCriteria(Query &query)
{
    if (query.findParam(u"AUPJANG_CODE"))
        query.bind(u"AUPJANG_CODE", m_upjang->code());
    if (cboDong && query.findParam(u"ADONG_GUBUN"))
        query.bind(u"ADONG_GUBUN", cboDong->value() + u'%');
}

// ---- DHS030 ----

TfrmDHS030::TfrmDHS030(QWidget *parent) : THkStockInquiry(kDHS030, parent)
{
    edtRoomNo = HkMaster::edit(m_criteria, -1, 5, true, 60);
    edtRoomNo->setObjectName(QStringLiteral("edtRoomNo"));
    addToCriteria(QStringLiteral("* 객 실 번 호"), {edtRoomNo});
    newCriteriaLine();
    lblTerm->setText(QStringLiteral("* 투 입 일 자"));
    const auto place = [this] { return m_upjang->code(); };
    // the kinds the room stock takes
    m_gubun = addCodeField(QStringLiteral("품 목 구 분"), QStringLiteral("edtFixtureGubun"), 2,
                           CommonCodeSource(QStringLiteral("DG012")), true);
    m_fixture = addCodeField(QStringLiteral("품 목 코 드"), QStringLiteral("edtFixtureCode"), 4,
                             HkStock::fixtureSource(place, [this] { return m_gubun->code(); }));
    m_maid = addCodeField(QStringLiteral("메   이   드"), QStringLiteral("edtMaid"), 5, HkStock::maidSource(place));
    edtFixtureGubun = static_cast<TwEdit *>(m_gubun->edit());
    wlbFixtureGubun = static_cast<TwLabel *>(m_gubun->nameLabel());
    edtFixtureCode = static_cast<TwEdit *>(m_fixture->edit());
    wlbFixtureCode = static_cast<TwLabel *>(m_fixture->nameLabel());
    edtMaid = static_cast<TwEdit *>(m_maid->edit());
    wlbMaid = static_cast<TwLabel *>(m_maid->nameLabel());
}

QString TfrmDHS030::CriteriaKey() const
{
    return THkStockInquiry::CriteriaKey() + u'|' + edtRoomNo->text().trimmed();
}

void TfrmDHS030::bbtSearchClick()
{
    // an empty place is no error: it finds nothing
    if (!m_upjang->code().isEmpty()) {
        m_upjang->Exit();
        if (m_upjang->name().isEmpty()) {
            ShowErrorDialog(QStringLiteral("영업장코드이(가) 잘못 입력되었습니다."));
            edtUpjang->setFocus();
            throw EAbort();
        }
    }
    edtMaid->setText(edtMaid->text().trimmed());
    const std::pair<CodeField *, QString> checks[] = {{m_gubun, QStringLiteral("품목구분")},
                                                      {m_fixture, QStringLiteral("품목코드")},
                                                      {m_maid, QStringLiteral("메이드번호")}};
    for (const auto &[field, caption] : checks) {
        field->Exit();
        if (!field->code().isEmpty() && field->name().isEmpty()) {
            ShowErrorDialog(caption + QStringLiteral("이(가) 잘못 입력되었습니다."));
            field->edit()->setFocus();
            throw EAbort();
        }
    }
    THkStockInquiry::bbtSearchClick();
}

void TfrmDHS030::BindCriteria(Query &query)
{
    THkStockInquiry::BindCriteria(query);
    query.bind(u"AROOM_NO", edtRoomNo->text().trimmed() + u'%');
    query.bind(u"AFIXTURE_GUBUN_CODE", m_gubun->code() + u'%');
    query.bind(u"AFIXTURE_CODE_CODE", m_fixture->code() + u'%');
    query.bind(u"AMAID_NO", m_maid->code() + u'%');
}

QString TfrmDHS030::ConditionLine() const
{
    return QStringLiteral("조회조건 : 객실번호 : %1, 품목분류 : %2, 품목코드 : %3, 메이드 : %4")
        .arg(edtRoomNo->text().trimmed(), NameOf(m_gubun), NameOf(m_fixture), NameOf(m_maid));
}

// ---- DHS040 ----

TfrmDHS040::TfrmDHS040(QWidget *parent) : THkStockInquiry(kDHS040, parent)
{
    addDongFilter();
    newCriteriaLine();
    lblTerm->setText(QStringLiteral("* 처 리 일 자"));
    const auto place = [this] { return m_upjang->code(); };
    m_loss = addCodeField(QStringLiteral("처 리 구 분"), QStringLiteral("edtLossGubun"), 2,
                          CommonCodeSource(QStringLiteral("DG008")));
    m_gubun = addCodeField(QStringLiteral("품 목 구 분"), QStringLiteral("edtFixtureGubun"), 2,
                           CommonCodeSource(QStringLiteral("DG012")));
    // an item code is four characters
    m_fixture = addCodeField(QStringLiteral("품 목 코 드"), QStringLiteral("edtFixtureCode"), 4,
                             HkStock::fixtureSource(place, [this] { return m_gubun->code(); }));
    edtLossGubun = static_cast<TwEdit *>(m_loss->edit());
    wlbLossGubun = static_cast<TwLabel *>(m_loss->nameLabel());
    edtFixtureGubun = static_cast<TwEdit *>(m_gubun->edit());
    wlbFixtureGubun = static_cast<TwLabel *>(m_gubun->nameLabel());
    edtFixtureCode = static_cast<TwEdit *>(m_fixture->edit());
    wlbFixtureCode = static_cast<TwLabel *>(m_fixture->nameLabel());
}

void TfrmDHS040::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    const std::pair<CodeField *, QString> checks[] = {{m_loss, QStringLiteral("처리구분")},
                                                      {m_gubun, QStringLiteral("품목구분")},
                                                      {m_fixture, QStringLiteral("품목코드")}};
    for (const auto &[field, caption] : checks) {
        field->Exit();
        if (!field->code().isEmpty() && field->name().isEmpty()) {
            ShowErrorDialog(caption + QStringLiteral("을(를) 입력하여 주십시요."));
            field->edit()->setFocus();
            throw EAbort();
        }
    }
    THkStockInquiry::bbtSearchClick();
}

void TfrmDHS040::BindCriteria(Query &query)
{
    THkStockInquiry::BindCriteria(query);
    query.bind(u"ALOSS_GUBUN_CODE", m_loss->code() + u'%');
    query.bind(u"AFIXTURE_GUBUN_CODE", m_gubun->code() + u'%');
    query.bind(u"AFIXTURE_CODE_CODE", m_fixture->code() + u'%');
}

QString TfrmDHS040::ConditionLine() const
{
    return QStringLiteral("조회조건 : 동별 : %1, 처리구분 : %2, 품목구분 : %3, 품목코드 : %4")
        .arg(cboDong->currentText(), NameOf(m_loss), NameOf(m_gubun), NameOf(m_fixture));
}
