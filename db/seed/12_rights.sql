-- Rights levels of the room-management client and the programs each level holds.
-- A user's menu is his level's programs, plus those added to him and minus those
-- taken from him (ZA150MS).

INSERT INTO ZA120MS (PROJECT_ID, PROJECT_LEVEL, LEVEL_NAME) VALUES
    ('TAVO_D', '10', '관리자'),
    ('TAVO_D', '20', '프런트'),
    ('TAVO_D', '30', '캐셔'),
    ('TAVO_D', '40', '야간감사'),
    ('TAVO_D', '50', '하우스키핑')
ON CONFLICT (PROJECT_ID, PROJECT_LEVEL) DO NOTHING;

-- Grants by menu (three-character ids) or by program id pattern.
INSERT INTO ZA140MS (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID)
SELECT DISTINCT P.PROJECT_ID, G.PROJECT_LEVEL, P.PROGRAM_ID
  FROM ZA050MS P,
       (VALUES ('10', '%'),
               ('20', 'D01'), ('20', 'D03'), ('20', 'D09'), ('20', 'DDS010'),
               ('20', 'DAH%'), ('20', 'DZP%'), ('20', 'DCH010'),
               ('30', 'D02'), ('30', 'D03'), ('30', 'D05'),
               ('30', 'DCH%'), ('30', 'DZP%'), ('30', 'DAH070'),
               ('40', 'D03'), ('40', 'D04'), ('40', 'D05'), ('40', 'D06'), ('40', 'DBH030'),
               ('50', 'D07'), ('50', 'D08'),
               ('50', 'DBS030'), ('50', 'DBS032'), ('50', 'DBS050'), ('50', 'DBS250'))
       AS G (PROJECT_LEVEL, GRANTED)
 WHERE P.PROJECT_ID = 'TAVO_D'
   AND (P.MENU_ID LIKE G.GRANTED OR P.PROGRAM_ID LIKE G.GRANTED)
ON CONFLICT (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID) DO NOTHING;

-- Who reads enciphered personal data whole: guests', members' and cars' telephones and
-- addresses the reservation, registration, parking-permit, settlement and check-out
-- reversal screens; the lost-and-found receivers' the register; the maids' telephones
-- the maid register; the staff room requests' mobile numbers the requests screen. Every
-- other screen shows them masked, and the text-message queue is nobody's to read whole.
INSERT INTO ZA010WH (CIPHER_KIND, PROGRAM_ID) VALUES
    ('ENC1', 'DAI010'), ('ENC1', 'DAI020'), ('ENC1', 'DAI060'), ('ENC1', 'DCI010'), ('ENC1', 'DCI050'),
    ('ENC4', 'DGI040'),
    ('ENC5', 'DXI040'),
    ('ENC7', 'DXI100')
ON CONFLICT (CIPHER_KIND, PROGRAM_ID) DO NOTHING;
