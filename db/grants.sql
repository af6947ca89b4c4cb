-- What the client's role may touch. Runs last, every time.
GRANT USAGE ON SCHEMA public, oracle TO :"client_role";
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO :"client_role";
GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA public TO :"client_role";
