#pragma once

#include "GoodsInput.h"

class TwCombo;
class TwEdit;
class TwMaskEdit;
class TwNumEdit;

// "유니폼 수불관리": uniforms issued to ('1') and returned by ('2') an employee, one row at a
// time in the data panel (DI010MS, PR_DII010_01).
class TfrmDII010 : public TGoodsInput
{
    Q_OBJECT

public:
    explicit TfrmDII010(QWidget *parent = nullptr);

    TwEdit *edtSEmpNo = nullptr;
    TwEdit *edtSUniform = nullptr;
    TwEdit *edtSAcceptGubun = nullptr;
    CodeField *searchedEmp = nullptr; // the criteria's employee, uniform and movement kind
    CodeField *searchedUniform = nullptr;
    CodeField *searchedKind = nullptr;
    TwEdit *edtEmpNo = nullptr;
    TwEdit *edtUniform = nullptr;
    TwEdit *edtAcceptGubun = nullptr;
    TwNumEdit *nedCnt = nullptr;
    TwEdit *mmoRemarks = nullptr;

protected:
    void bbtSearchClick() override;
};

// "유니폼 폐기등록": uniforms disposed of per building, one row at a time in the data panel
// (DI020MS, PR_DII020_01).
class TfrmDII020 : public TGoodsInput
{
    Q_OBJECT

public:
    explicit TfrmDII020(QWidget *parent = nullptr);

    TwCombo *cboSDong = nullptr;
    CodeField *searchedUniform = nullptr;
    TwMaskEdit *medTaskDate = nullptr;
    TwCombo *cboDong = nullptr;
    TwEdit *edtUniform = nullptr;
    TwNumEdit *nedCnt = nullptr;
    TwEdit *mmoRemarks = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtCancelClick() override;
};

// "유니폼수불 일괄처리": the quantities of every uniform for one employee, date and movement
// kind entered at once, beside what he received and gave back that day; rows with a
// quantity are written through PR_DII010_01.
class TfrmDII030 : public TGoodsInput
{
    Q_OBJECT

public:
    explicit TfrmDII030(QWidget *parent = nullptr);

    TwMaskEdit *medTaskDate = nullptr;
    TwEdit *edtAcceptGubun = nullptr;
    TwEdit *edtEmpNo = nullptr;
    CodeField *acceptKind = nullptr; // the criteria's movement kind and employee
    CodeField *employee = nullptr;

protected:
    void bbtSaveClick() override;
    bool CheckData() override;
    void SaveChanges() override;
};

// The uniform movements of a place and period with the filters bound as prefixes
// (":AUNIFORM_INOUT_CODE", ":ARECEIVE_EMP_NO", ":AUNIFORM_CODE_CODE"); the input screen
// also reads each row's number.
QString UniformMovesSql(bool withSeqNo);
// The disposals of a place and period by building (":ADONG_GUBUN") and uniform prefix.
QString UniformDisposalsSql();
