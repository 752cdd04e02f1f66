-- The people and rows the policy test acts on, loaded as the database owner
-- after the schema: Ada, a plain user and beta tester, with Google linked;
-- Bob, an administrator, with Google linked; Sue, a super administrator; Nia,
-- signed up a moment ago, without a profile row yet. Cal, Dot and Eve are a
-- plain user, an administrator and a super administrator whom a super
-- administrator has deactivated; Cal kept a run, an item, a message thread,
-- a page grant, Google, an avatar and test media from before. Fay was
-- deactivated and then deleted on the Users page: her profile row is gone,
-- her sign-in and her Google tokens are not.
insert into auth.users (id, email) values
  ('0000000a-0000-4000-8000-000000000000', 'ada@example.com'),
  ('0000000b-0000-4000-8000-000000000000', 'bob@example.com'),
  ('0000000c-0000-4000-8000-000000000000', 'sue@example.com'),
  ('0000000d-0000-4000-8000-000000000000', 'nia@example.com'),
  ('0000001a-0000-4000-8000-000000000000', 'cal@example.com'),
  ('0000001b-0000-4000-8000-000000000000', 'dot@example.com'),
  ('0000001c-0000-4000-8000-000000000000', 'eve@example.com'),
  ('0000001d-0000-4000-8000-000000000000', 'fay@example.com');

insert into public.profiles (id, email, username, first_name, last_name, is_admin, is_super_admin, is_active) values
  ('0000000a-0000-4000-8000-000000000000', 'ada@example.com', 'ada', 'Ada', 'Lovelace', false, false, true),
  ('0000000b-0000-4000-8000-000000000000', 'bob@example.com', 'bob', 'Bob', 'Admin', true, false, true),
  ('0000000c-0000-4000-8000-000000000000', 'sue@example.com', 'sue', 'Sue', 'Super', false, true, true),
  ('0000001a-0000-4000-8000-000000000000', 'cal@example.com', 'cal', 'Cal', 'Gone', false, false, false),
  ('0000001b-0000-4000-8000-000000000000', 'dot@example.com', 'dot', 'Dot', 'Gone', true, false, false),
  ('0000001c-0000-4000-8000-000000000000', 'eve@example.com', 'eve', 'Eve', 'Gone', false, true, false),
  ('0000001d-0000-4000-8000-000000000000', 'fay@example.com', 'fay', 'Fay', 'Gone', false, false, false);
delete from public.profiles where id = '0000001d-0000-4000-8000-000000000000';

insert into public.google_credentials (user_id, google_user_id, google_access_token, google_refresh_token) values
  ('0000000a-0000-4000-8000-000000000000', 'g-ada', 'ada-access', 'ada-refresh'),
  ('0000000b-0000-4000-8000-000000000000', 'g-bob', 'bob-access', 'bob-refresh'),
  ('0000001a-0000-4000-8000-000000000000', 'g-cal', 'cal-access', 'cal-refresh'),
  ('0000001d-0000-4000-8000-000000000000', 'g-fay', 'fay-access', 'fay-refresh');

insert into public.permissions (key, display_name) values ('settings.users', 'Users');
insert into public.user_permission_overrides (user_id, permission_key, mode) values
  ('0000001a-0000-4000-8000-000000000000', 'settings.users', 'GRANT');
insert into public.role_type_lookup (code, name) values ('teacher', 'Teacher');
insert into public.feature_flags (key, name, is_enabled) values ('beta', 'Beta', false);
insert into public.system_logs (level, message) values ('info', 'started');
insert into public.autoresearch_attempts (tag, attempt) values ('night-1', 1);

-- Ada's run with an item not yet reviewed (…f1), one Bob answered (…f2), one
-- he flagged (…f4) and one he resolved (…f5), each reviewed one with the
-- tester's notes; Bob's own run with one item (…f3); Cal's run with one item
-- (…f6).
insert into public.qa_test_results (id, app_identifier, test_plan_id, tester_id) values
  ('000000e1-0000-4000-8000-000000000000', 'corvak', 'settings', '0000000a-0000-4000-8000-000000000000'),
  ('000000e2-0000-4000-8000-000000000000', 'corvak', 'settings', '0000000b-0000-4000-8000-000000000000'),
  ('000000e3-0000-4000-8000-000000000000', 'corvak', 'settings', '0000001a-0000-4000-8000-000000000000');
insert into public.qa_test_item_results (id, test_result_id, item_id, item_description, status, notes,
                                         admin_response, admin_responded_at, admin_responded_by,
                                         is_flagged, flagged_reason, is_resolved) values
  ('000000f1-0000-4000-8000-000000000000', '000000e1-0000-4000-8000-000000000000', 'sign-in', null, 'pending', null,
   null, null, null, false, null, false),
  ('000000f2-0000-4000-8000-000000000000', '000000e1-0000-4000-8000-000000000000', 'sign-out', 'Sign out',
   'failed', 'It hangs', 'Fixed in 1.2', now(), '0000000b-0000-4000-8000-000000000000', false, null, false),
  ('000000f4-0000-4000-8000-000000000000', '000000e1-0000-4000-8000-000000000000', 'settings', 'Settings',
   'failed', 'It hangs', null, null, null, true, 'Cannot reproduce', false),
  ('000000f5-0000-4000-8000-000000000000', '000000e1-0000-4000-8000-000000000000', 'theme', 'Theme',
   'failed', 'It hangs', null, null, null, false, null, true),
  ('000000f3-0000-4000-8000-000000000000', '000000e2-0000-4000-8000-000000000000', 'sign-in', null, 'pending', null,
   null, null, null, false, null, false),
  ('000000f6-0000-4000-8000-000000000000', '000000e3-0000-4000-8000-000000000000', 'sign-in', null, 'pending', null,
   null, null, null, false, null, false);

insert into storage.objects (bucket_id, name, owner) values
  ('avatars', '0000000b-0000-4000-8000-000000000000/avatar_1700000000.jpg', '0000000b-0000-4000-8000-000000000000'),
  ('avatars', '0000001a-0000-4000-8000-000000000000/avatar_1700000000.jpg', '0000001a-0000-4000-8000-000000000000'),
  ('qa-testing', '0000000a-0000-4000-8000-000000000000/earlier.png', '0000000a-0000-4000-8000-000000000000'),
  ('qa-testing', '0000001a-0000-4000-8000-000000000000/shot.png', '0000001a-0000-4000-8000-000000000000');

-- Bob's questions on Ada's first item and on Cal's item, sent as Bob.
select set_config('request.jwt.claim.sub', '0000000b-0000-4000-8000-000000000000', true);
insert into public.qa_messages (id, item_result_id, sender_id, sender_role, message) values
  ('000000d1-0000-4000-8000-000000000000', '000000f1-0000-4000-8000-000000000000',
   '0000000b-0000-4000-8000-000000000000', 'admin', 'Which screen was it?'),
  ('000000d2-0000-4000-8000-000000000000', '000000f6-0000-4000-8000-000000000000',
   '0000000b-0000-4000-8000-000000000000', 'admin', 'Which screen was it?');
select set_config('request.jwt.claim.sub', '', true);
