#pragma once

#include <QString>

// The payment screens' way to the card module: approvals with the workstation's fixed
// context around them (business place, POS "01", terminal id, program folder, the
// card-terminal path), and the records of card sales and cash receipts.

// A card approval or cancellation. The keys are texts and stay texts (a building code
// with a letter is a key like any other). False with `respCode` and `message` filled
// when refused; the caller shows them. An approval whose number is shorter than two
// characters is cancelled again at once and reported as failed.
bool ApproveCard(const QString &paySeqKey, const QString &billKey, const QString &cardData,
                 const QString &orgApprovalNo, const QString &date, double installment, double amount, bool approve,
                 bool keyed, QString &companyCode, QString &companyName, QString &issueCode, QString &issueName,
                 QString &approvalNo, QString &joinNo, QString &approvalDate, QString &respCode, QString &message,
                 QString &approvedAmount, QString &signFile, QString &cardNo);

// A cash-receipt approval or cancellation; a refusal shows its dialog and also fills
// `respCode` and `message`.
bool ApproveCashReceipt(const QString &billKey, const QString &paySeqKey, const QString &idNo,
                        const QString &saleDate, double amount, double vat, bool approve, bool individual,
                        const QString &orgDate, const QString &orgApprovalNo, QString &approvalNo,
                        QString &approvalDate, QString &respCode, QString &message, QString &cardNo);

// Records an approved card sale with its signature image (PR_DZM000_21) inside the
// caller's transaction, under a savepoint: a failure here leaves the caller's other
// writes standing. The card number is stored enciphered. The signature file is removed
// afterwards in every case. False when it could not be recorded.
bool SaveCardSale(const QString &saleDate, const QString &upjang, const QString &posNo, const QString &billNo,
                  const QString &saleFlag, const QString &paySeq, const QString &saleAmt, const QString &cardNo,
                  const QString &approvalNo, const QString &signFile);

// Records a cash-receipt approval (PR_DZM000_20) in the caller's transaction; the
// server's refusal is shown in the error dialog. Returns the payment sequence drawn. A
// cancellation (approval flag "N") names the approval it undoes.
bool SaveCardApproval(const QString &saleDate, const QString &upjang, const QString &posNo, const QString &billNo,
                      const QString &saleFlag, const QString &approvalFlag, const QString &individualFlag,
                      const QString &cardNo, const QString &trackText, const QString &amount,
                      const QString &approvalNo, const QString &approvalDate, QString &paySeq,
                      const QString &orgApprovalNo = QString());
