#include "DXI020.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "common/CodeLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DXI020.h"

#include <QKeyEvent>
#include <QToolButton>

namespace {

const QString kRoomType = QStringLiteral("DA009");
const QString kRoomView = QStringLiteral("DA004");
const QString kExclusive = QStringLiteral("C0014");
const QString kNormal = QStringLiteral("01");

} // namespace

namespace {


} // namespace

TfrmDXI020::TfrmDXI020(QWidget *parent) : TfrmDZI020(parent), m_ui(new Ui::TfrmDXI020)
{
    setObjectName(QStringLiteral("frmDXI020"));
    setWindowTitle(QStringLiteral("객실정보관리"));
    DataPanelMode = true;
    panData->setFixedWidth(280);
    m_ui->setupUi(panData);
    PlaceOnSearchPanel(m_ui->panCriteria);
    wlbUpjang = m_ui->wlbUpjang;
    wlbUpjangName = m_ui->wlbUpjangName;
    sbtSearchUpjang = m_ui->sbtSearchUpjang;
    cboDong = m_ui->cboDong;
    cboFloor = m_ui->cboFloor;
    cboRoomType = m_ui->cboRoomType;
    edtRoomNo = m_ui->edtRoomNo;
    edtRoomType = m_ui->edtRoomType;
    wlbRoomType = m_ui->wlbRoomType;
    edtRoomView = m_ui->edtRoomView;
    wlbRoomView = m_ui->wlbRoomView;

    m_type = new CodeField(edtRoomType, m_ui->sbtSearchRoomType, wlbRoomType, CommonCodeSource(kRoomType),
                           {QStringLiteral("객실유형"), false, true}, this);
    m_view = new CodeField(edtRoomView, m_ui->sbtSearchRoomView, wlbRoomView, CommonCodeSource(kRoomView),
                           {QStringLiteral("객실전망"), false, true}, this);
    // a picked or typed code shows its name in the row as well
    auto nameToRow = [this](int col, CodeField *f) {
        const int r = rgrGrid->row();
        if (r >= 0)
            rgrGrid->setCells(col, r, f->name());
    };
    m_type->OnChange = [this, nameToRow] { nameToRow(Col(u"ROOM_TYPE_NAME"), m_type); };
    m_view->OnChange = [this, nameToRow] { nameToRow(Col(u"ROOM_VIEW_NAME"), m_view); };

    SetFields({
        InputField::Text("ROOM_NO", "객실번호", 80).Key().MaxLength(5).Center(),
        InputField::Text("ROOM_TYPE", "객실유형", 70).MaxLength(2).Center(),
        InputField::Text("ROOM_TYPE_NAME", "객실유형명", 130).ReadOnly(),
        InputField::Text("ROOM_VIEW", "객실전망", 70).MaxLength(2).Center(),
        InputField::Text("ROOM_VIEW_NAME", "객실전망명", 130).ReadOnly(),
        InputField::Text("EXCLUSIVE_CODE", "전용여부코드", 80).Hidden(),
        InputField::Text("EXCLUSIVE_YN", "전용여부", 70).ReadOnly().Center(),
    });
    prcDProc.setProcName(QStringLiteral("PR_DXI020_01"));

    connect(cboDong, qOverload<int>(&QComboBox::activated), this, [this](int) {
        RunAction([this] { FillFloorCombo(CurUpjangCode, cboDong->value(), *cboFloor); });
    });
}

TfrmDXI020::~TfrmDXI020() = default;

void TfrmDXI020::FormCreate()
{
    TfrmDZI020::FormCreate();
    wlbUpjang->setText(CurUpjangCode);
    wlbUpjangName->setText(GetUpjangName(CurUpjangCode, false));
    FillDongCombo(CurUpjangCode, *cboDong, true, true);
    cboDong->setCurrentIndex(0);
    FillFloorCombo(CurUpjangCode, cboDong->value(), *cboFloor);
    cboFloor->setCurrentIndex(0);
    FillRoomTypeCombo(CurUpjangCode, QStringLiteral("T"), *cboRoomType);
    cboRoomType->setCurrentIndex(0);
    lockCombos();
}

// The place's picker never opens here; a place of one building needs no building or
// floor choice.
void TfrmDXI020::lockCombos()
{
    sbtSearchUpjang->setEnabled(false);
    if (cboDong->count() == 2) {
        cboDong->setEnabled(false);
        cboFloor->setEnabled(false);
    }
}

void TfrmDXI020::bbtSearchClick()
{
    if (cboDong->currentIndex() < 0 || cboFloor->currentIndex() < 0 || cboRoomType->currentIndex() < 0)
        return;
    // outer joins: a room whose type or view lost its code is listed with an empty name
    QString sql = QStringLiteral(
        "SELECT  A.ROOM_NO, A.ROOM_TYPE, B.DETAIL_NAME AS ROOM_TYPE_NAME, A.ROOM_VIEW,"
        "        C.DETAIL_NAME AS ROOM_VIEW_NAME, A.EXCLUSIVE_CODE,"
        "        CASE WHEN A.EXCLUSIVE_CODE = CAST(:AEXCLUSIVE_CODE_NORMAL AS VARCHAR) THEN ' '"
        "             ELSE CAST(:AEXCLUSIVE_STR AS VARCHAR) END AS EXCLUSIVE_YN"
        " FROM    DZ020MS A"
        "         LEFT JOIN ZX010MS B ON B.HEAD = :AROOM_TYPE AND B.DETAIL = A.ROOM_TYPE"
        "         LEFT JOIN ZX010MS C ON C.HEAD = :AROOM_VIEW AND C.DETAIL = A.ROOM_VIEW"
        " WHERE   A.UPJANG_CODE = :AUPJANG_CODE");
    if (!cboDong->value().isEmpty())
        sql += QStringLiteral(" AND SUBSTR(A.ROOM_NO, 1, 2) = :ADONG");
    if (!cboFloor->value().isEmpty())
        sql += QStringLiteral(" AND SUBSTR(A.ROOM_NO, 3, 1) = :AFLOOR");
    if (!cboRoomType->value().isEmpty())
        sql += QStringLiteral(" AND A.ROOM_TYPE = :AROOM_TYPE_CODE");
    sql += QStringLiteral(" ORDER BY A.ROOM_NO");
    qryQuery.setSql(sql);
    qryQuery.bind(u"AEXCLUSIVE_CODE_NORMAL", kNormal)
        .bind(u"AEXCLUSIVE_STR", QStringLiteral("전용"))
        .bind(u"AROOM_TYPE", kRoomType)
        .bind(u"AROOM_VIEW", kRoomView)
        .bind(u"AUPJANG_CODE", CurUpjangCode);
    if (!cboDong->value().isEmpty())
        qryQuery.bind(u"ADONG", cboDong->value());
    if (!cboFloor->value().isEmpty())
        qryQuery.bind(u"AFLOOR", cboFloor->value());
    if (!cboRoomType->value().isEmpty())
        qryQuery.bind(u"AROOM_TYPE_CODE", cboRoomType->value());
    TfrmDZI020::bbtSearchClick();
}

void TfrmDXI020::edtExit(QWidget *sender)
{
    if (sender == edtRoomType)
        m_type->Exit();
    else if (sender == edtRoomView)
        m_view->Exit();
    TfrmDZI020::edtExit(sender);
}

void TfrmDXI020::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    SetCell(u"EXCLUSIVE_CODE", kNormal, r);
    SetCell(u"EXCLUSIVE_YN", GetCodeName(kExclusive, kNormal), r);
    rgrGridRowChange();
    edtRoomNo->setFocus(Qt::OtherFocusReason);
}

bool TfrmDXI020::CheckData()
{
    const int r = rgrGrid->row();
    if (r < 0)
        return true;
    const QString roomNo = Cell(u"ROOM_NO", r).trimmed();
    if (roomNo.isEmpty())
        return RefuseField(edtRoomNo, QStringLiteral("객실번호을(를) 입력하여 주십시요."));
    if (roomNo.size() != 5)
        return RefuseField(edtRoomNo, QStringLiteral("객실번호이(가) 잘못 입력되었습니다."));
    const QString type = Cell(u"ROOM_TYPE", r).trimmed();
    if (type.isEmpty())
        return RefuseField(edtRoomType, QStringLiteral("객실유형을(를) 입력하여 주십시요."));
    if (GetCodeName(kRoomType, type).isEmpty())
        return RefuseField(edtRoomType, QStringLiteral("객실유형이(가) 잘못 입력되었습니다."));
    const QString view = Cell(u"ROOM_VIEW", r).trimmed();
    if (view.isEmpty())
        return RefuseField(edtRoomView, QStringLiteral("객실전망을(를) 입력하여 주십시요."));
    if (GetCodeName(kRoomView, view).isEmpty())
        return RefuseField(edtRoomView, QStringLiteral("객실전망이(가) 잘못 입력되었습니다."));
    return true;
}

// After the rooms, in the same transaction: the room summary changes with the rooms.
void TfrmDXI020::SaveChanges()
{
    TfrmDZI020::SaveChanges();
    StoredProc summary(qryQuery.connection());
    summary.setProcName(QStringLiteral("PR_DXI020_02"));
    summary.paramByName(u"AUPJANG_CODE").setValue(CurUpjangCode);
    summary.execChecked(SaveAuthor());
}

void TfrmDXI020::bbtSaveClick()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(CurUpjangCode);
    if (SaveGrid())
        ListAgain(); // the cancel locks the combos again
}

void TfrmDXI020::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    lockCombos();
}
