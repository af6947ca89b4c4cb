-- What the client's role may touch. Runs last, every time.
GRANT USAGE ON SCHEMA public, oracle TO :"client_role";
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO :"client_role";
GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA public TO :"client_role";
-- The server's secrets stay out of the client's reach, whatever is granted above.
REVOKE ALL ON SCHEMA SECURE FROM PUBLIC, :"client_role";
REVOKE ALL ON ALL TABLES IN SCHEMA SECURE FROM PUBLIC, :"client_role";
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA SECURE FROM PUBLIC, :"client_role";
