#pragma once

#include "app/forms/SZI040.h"

class QLabel;
class QToolButton;
class TwEdit;
class TwLabel;
class TwMaskEdit;

// "영업목표 업로드" and its twin with visit counts: the first worksheet of a spreadsheet
// (its first row the titles) is read into the grid, and " 업데이트" inserts its rows as the
// sales targets of the chosen month and business place, in one transaction. A refused
// row is reported with its line and reason, and nothing is kept then; asked after that
// transaction, the clerk may have the good rows stored in another.
class TfrmSTI020 : public TfrmSZI040
{
    Q_OBJECT

public:
    explicit TfrmSTI020(QWidget *parent = nullptr);

    TwMaskEdit *mdtWorkDate = nullptr;
    TwEdit *edt_Upjang_No = nullptr;
    QToolButton *bbt_Upjang_No = nullptr;
    TwLabel *wlb_Upjang_No = nullptr;
    QLabel *panName = nullptr;
    QLabel *panCnt = nullptr;
    QPushButton *btnSave1 = nullptr;

    bool Loaded() const { return m_loaded; }
    // The outcome of the last upload.
    int InsertedRows() const { return m_inserted; }
    QStringList RefusedRows() const { return m_refused; }

    // Loads a file as the load button does after its dialog.
    void LoadFile(const QString &fileName);

protected:
    TfrmSTI020(const QString &programId, bool visits, QWidget *parent);
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtCancelClick() override;

private:
    void btnSave1Click();
    void bbt_Upjang_NoClick();
    void clearSheet();
    // The month and the place belong to the upload, not to the load: they stay usable
    // while a sheet is on the screen, so a refused upload can be sent again for another.
    void keepUploadFieldsUsable();

    QString m_programId;
    bool m_visits = false;
    QList<int> m_lines; // the sheet's line of each grid row
    bool m_loaded = false;
    int m_inserted = 0;
    QStringList m_refused;
};

// "영업목표 업로드(방문객수)": the same into JH010MS, with the visit count in column G.
class TfrmSTI030 : public TfrmSTI020
{
    Q_OBJECT

public:
    explicit TfrmSTI030(QWidget *parent = nullptr);
};
