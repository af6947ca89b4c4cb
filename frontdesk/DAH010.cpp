#include "DAH010.h"

#include "app/base/Modal.h"
#include "platform/WControls.h"
#include "ui_DAH010.h"

TfrmDAH010::TfrmDAH010(QWidget *owner, const QString &taskDate, bool searchAll)
    : TfrmDZP001(owner), m_ui(new Ui::TfrmDAH010), m_taskDate(taskDate), m_searchAll(searchAll)
{
    setObjectName(QStringLiteral("frmDAH010"));
    setWindowTitle(QStringLiteral("입실예정자"));
    QWidget *criteria = new QWidget;
    m_ui->setupUi(criteria);
    PlaceOnSearchPanel(criteria);
    edtSearchWord = m_ui->edtSearchWord;
    cboMemberGroupCode = m_ui->cboMemberGroupCode;
    cboRoomType = m_ui->cboRoomType;
}

TfrmDAH010::~TfrmDAH010() = default;

QString TfrmDAH010::ChosenRsvNo() const
{
    if (!cdsQuery.active() || cdsQuery.isEmpty())
        return {};
    return cdsQuery.fieldByName(u"RSV_NO").asString();
}

void TfrmDAH010::FormCreate()
{
    TfrmDZP001::FormCreate();
}

void TfrmDAH010::bbtSearchClick()
{
    TfrmDZP001::bbtSearchClick();
}

void TfrmDAH010::confirmSingleMatch() {}

bool OpenArrivals(QWidget *owner, const QString &taskDate, bool searchAll, const QString &searchWord,
                  QString &rsvNo)
{
    TfrmDAH010 popup(owner, taskDate, searchAll);
    popup.edtSearchWord->setText(searchWord);
    if (RunModal(popup) != QDialog::Accepted)
        return false;
    rsvNo = popup.ChosenRsvNo();
    return true;
}
