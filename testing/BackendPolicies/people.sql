-- The people and rows the policy test acts on, loaded as the database owner
-- after the schema: Ada, a plain user and beta tester, with Google linked;
-- Bob, an administrator, with Google linked; Sue, a super administrator; Nia,
-- signed up a moment ago, without a profile row yet.
insert into auth.users (id, email) values
  ('0000000a-0000-4000-8000-000000000000', 'ada@example.com'),
  ('0000000b-0000-4000-8000-000000000000', 'bob@example.com'),
  ('0000000c-0000-4000-8000-000000000000', 'sue@example.com'),
  ('0000000d-0000-4000-8000-000000000000', 'nia@example.com');

insert into public.profiles (id, email, username, first_name, last_name, is_admin, is_super_admin) values
  ('0000000a-0000-4000-8000-000000000000', 'ada@example.com', 'ada', 'Ada', 'Lovelace', false, false),
  ('0000000b-0000-4000-8000-000000000000', 'bob@example.com', 'bob', 'Bob', 'Admin', true, false),
  ('0000000c-0000-4000-8000-000000000000', 'sue@example.com', 'sue', 'Sue', 'Super', false, true);

insert into public.google_credentials (user_id, google_user_id, google_access_token, google_refresh_token) values
  ('0000000a-0000-4000-8000-000000000000', 'g-ada', 'ada-access', 'ada-refresh'),
  ('0000000b-0000-4000-8000-000000000000', 'g-bob', 'bob-access', 'bob-refresh');

insert into public.permissions (key, display_name) values ('settings.users', 'Users');
insert into public.feature_flags (key, name, is_enabled) values ('beta', 'Beta', false);
insert into public.system_logs (level, message) values ('info', 'started');
insert into public.autoresearch_attempts (tag, attempt) values ('night-1', 1);

-- Ada's run with an item not yet reviewed (…01) and one Bob answered (…02);
-- Bob's own run with one item (…03).
insert into public.qa_test_results (id, app_identifier, test_plan_id, tester_id) values
  ('000000e1-0000-4000-8000-000000000000', 'corvak', 'settings', '0000000a-0000-4000-8000-000000000000'),
  ('000000e2-0000-4000-8000-000000000000', 'corvak', 'settings', '0000000b-0000-4000-8000-000000000000');
insert into public.qa_test_item_results (id, test_result_id, item_id, admin_response, admin_responded_at, admin_responded_by) values
  ('000000f1-0000-4000-8000-000000000000', '000000e1-0000-4000-8000-000000000000', 'sign-in', null, null, null),
  ('000000f2-0000-4000-8000-000000000000', '000000e1-0000-4000-8000-000000000000', 'sign-out', 'Fixed in 1.2', now(),
   '0000000b-0000-4000-8000-000000000000'),
  ('000000f3-0000-4000-8000-000000000000', '000000e2-0000-4000-8000-000000000000', 'sign-in', null, null, null);

insert into storage.objects (bucket_id, name, owner) values
  ('avatars', '0000000b-0000-4000-8000-000000000000/avatar_1700000000.jpg', '0000000b-0000-4000-8000-000000000000');

-- Bob's question on Ada's first item, sent as Bob.
select set_config('request.jwt.claim.sub', '0000000b-0000-4000-8000-000000000000', true);
insert into public.qa_messages (id, item_result_id, sender_id, sender_role, message) values
  ('000000d1-0000-4000-8000-000000000000', '000000f1-0000-4000-8000-000000000000',
   '0000000b-0000-4000-8000-000000000000', 'admin', 'Which screen was it?');
select set_config('request.jwt.claim.sub', '', true);
