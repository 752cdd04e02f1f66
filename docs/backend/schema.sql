-- The hosted back end's tables and row policies, as docs/Backend.md quotes
-- them: each "-- section:" line starts a part that the page shows whole, and
-- the back-end policy test loads this file into PostgreSQL and tries every
-- rule as each kind of user. It is written for the hosted back end
-- (Supabase: the roles anon, authenticated and service_role, auth.uid(),
-- auth.users and the storage schema come from it) and runs in one
-- transaction on an empty database.

-- section: request-role-privileges
-- The hosted back end grants the request roles every privilege on the tables
-- and sequences of this schema, and row security covers only the reading and
-- writing of rows: TRUNCATE empties a table past every policy, TRIGGER lets a
-- caller attach a function that then runs as whoever writes the table next,
-- REFERENCES lets a foreign key probe for rows no policy shows, and a
-- sequence's UPDATE renumbers what the research loop writes. The tables made
-- from here on give anon and authenticated only select, insert, update and
-- delete, which the row policies below decide, and no sequence at all (an
-- identity column draws its numbers without one).
--
-- Functions are executable by everyone by default (PUBLIC, and the hosted
-- back end grants anon and authenticated as well), so a caller could run a
-- trigger's or a helper's function on its own. The functions made from here
-- on are executable by no request role; each one the policies call is
-- granted to authenticated where it is made.
alter default privileges in schema public revoke all on tables from anon, authenticated;
alter default privileges in schema public grant select, insert, update, delete on tables to anon, authenticated;
alter default privileges in schema public revoke all on sequences from anon, authenticated;
alter default privileges in schema public revoke all on functions from anon, authenticated;
alter default privileges revoke execute on functions from public;

-- section: profiles-table
create table public.profiles (
  id uuid primary key,
  email text,
  username text,
  first_name text,
  last_name text,
  avatar_url text,
  onboarding_completed boolean default false,
  is_admin boolean default false,
  is_super_admin boolean default false,
  is_moderator boolean default false,
  is_advertiser boolean default false,
  system_role text,
  district_id uuid,
  is_active boolean default true,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);

-- section: deactivated-accounts
-- The accounts an administrator deactivated, kept apart from the profile
-- rows, so deleting a deactivated user's row does not give the account back:
-- the triggers on profiles (below) add a user whose row is switched off or
-- deleted and take out one switched on again. Only they write it; a user
-- reads their own row alone, to learn that the account is deactivated.
create table public.deactivated_accounts (
  user_id uuid primary key,
  deactivated_at timestamptz not null default now()
);
alter table public.deactivated_accounts enable row level security;
revoke all on public.deactivated_accounts from public, anon, authenticated;
grant select on public.deactivated_accounts to authenticated;
grant select on public.deactivated_accounts to service_role;

-- section: who-is-an-administrator
-- A signed-in user is active unless their profile row says is_active false
-- or the account is among the deactivated ones; one without a row yet (just
-- signed up) is active, so they can write it. A deactivated account holds no
-- role, and every table's policies ask this too.
create or replace function public.is_active_user() returns boolean
language sql stable security definer set search_path = public as $$
  select auth.uid() is not null
     and coalesce((select is_active from public.profiles where id = auth.uid()), true)
     and not exists (select 1 from public.deactivated_accounts where user_id = auth.uid())
$$;

create or replace function public.is_super_admin() returns boolean
language sql stable security definer set search_path = public as $$
  select public.is_active_user()
     and coalesce((select is_super_admin from public.profiles where id = auth.uid()), false)
$$;

create or replace function public.is_admin() returns boolean
language sql stable security definer set search_path = public as $$
  select public.is_active_user()
     and coalesce((select is_admin or is_super_admin from public.profiles where id = auth.uid()), false)
$$;

revoke all on function public.is_active_user(), public.is_super_admin(), public.is_admin() from public;
grant execute on function public.is_active_user(), public.is_super_admin(), public.is_admin() to authenticated;

-- section: deactivated-accounts-policies
-- As on every table, a restrictive policy asks whether the account is active;
-- a deactivated one still reads its own row.
create policy "deactivated accounts: read own" on public.deactivated_accounts
  for select to authenticated
  using (user_id = auth.uid());
create policy "deactivated accounts: own row, or active accounts" on public.deactivated_accounts
  as restrictive for select to authenticated
  using (user_id = auth.uid() or public.is_active_user());

-- section: profiles-policies
alter table public.profiles enable row level security;

create policy "profiles: read own, admins read all" on public.profiles
  for select to authenticated
  using (id = auth.uid() or public.is_admin());

create policy "profiles: create own plain row, super admins create any" on public.profiles
  for insert to authenticated
  with check (
    (id = auth.uid()
      and not coalesce(is_admin, false) and not coalesce(is_super_admin, false)
      and not coalesce(is_moderator, false) and not coalesce(is_advertiser, false)
      and system_role is null and district_id is null and coalesce(is_active, true))
    or public.is_super_admin());

create policy "profiles: update own, super admins update any" on public.profiles
  for update to authenticated
  using (id = auth.uid() or public.is_super_admin())
  with check (id = auth.uid() or public.is_super_admin());

create policy "profiles: super admins delete" on public.profiles
  for delete to authenticated
  using (public.is_super_admin());

-- Restrictive policies hold beside every other: a deactivated account reads
-- its own row, to learn that it is deactivated, and does nothing else.
create policy "profiles: a deactivated account reads its own row only" on public.profiles
  as restrictive for select to authenticated
  using (id = auth.uid() or public.is_active_user());
create policy "profiles: active accounts create" on public.profiles
  as restrictive for insert to authenticated with check (public.is_active_user());
create policy "profiles: active accounts update" on public.profiles
  as restrictive for update to authenticated
  using (public.is_active_user()) with check (public.is_active_user());
create policy "profiles: active accounts delete" on public.profiles
  as restrictive for delete to authenticated using (public.is_active_user());

-- section: profiles-keep-roles
create or replace function public.profiles_keep_roles() returns trigger
language plpgsql security definer set search_path = public as $$
begin
  if public.is_super_admin() or auth.uid() is null then
    return new; -- super administrators, and the service role
  end if;
  -- A user's own row carries the address they signed in with.
  new.email := (select u.email from auth.users u where u.id = new.id);
  if tg_op = 'INSERT' then
    return new; -- the insert policy holds the roles of a new row
  end if;
  if new.is_admin is distinct from old.is_admin
     or new.is_super_admin is distinct from old.is_super_admin
     or new.is_moderator is distinct from old.is_moderator
     or new.is_advertiser is distinct from old.is_advertiser
     or new.system_role is distinct from old.system_role
     or new.district_id is distinct from old.district_id
     or new.is_active is distinct from old.is_active then
    raise exception 'Only a super administrator changes roles' using errcode = '42501';
  end if;
  return new;
end $$;

create trigger profiles_keep_roles before insert or update on public.profiles
  for each row execute function public.profiles_keep_roles();

-- section: profiles-keep-deactivations
-- A row switched off, or deleted, leaves its user among the deactivated
-- accounts; only a super administrator (or the service role) switching a
-- row on again takes the user out. Deleting a user on the Users page thus
-- ends the account: signing in again writes no new profile.
create or replace function public.profiles_keep_deactivations() returns trigger
language plpgsql security definer set search_path = public as $$
begin
  if tg_op = 'DELETE' then
    insert into public.deactivated_accounts (user_id) values (old.id) on conflict (user_id) do nothing;
    return old;
  end if;
  if new.is_active is false then
    insert into public.deactivated_accounts (user_id) values (new.id) on conflict (user_id) do nothing;
  elsif public.is_super_admin() or auth.uid() is null then
    delete from public.deactivated_accounts where user_id = new.id;
  end if;
  return new;
end $$;

create trigger profiles_keep_deactivations after insert or update or delete on public.profiles
  for each row execute function public.profiles_keep_deactivations();

-- section: google-credentials
-- Keyed by the auth user, so an account linked before its profile row is
-- written keeps its tokens.
create table public.google_credentials (
  user_id uuid primary key references auth.users (id) on delete cascade,
  google_user_id text,
  google_access_token text,
  google_refresh_token text,
  google_scopes text[],
  google_token_expiry timestamptz,
  updated_at timestamptz not null default now()
);

alter table public.google_credentials enable row level security;

create policy "google credentials: the owner alone" on public.google_credentials
  for all to authenticated
  using (user_id = auth.uid()) with check (user_id = auth.uid());
create policy "google credentials: active accounts only" on public.google_credentials
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());

revoke all on public.google_credentials from anon;

-- section: permissions-and-flags
create table public.role_type_lookup (
  id uuid primary key default gen_random_uuid(),
  code text not null unique,
  name text not null,
  description text,
  is_active boolean not null default true,
  sort_order integer not null default 0
);

create table public.permissions (
  key text primary key,
  display_name text not null,
  section text,
  description text,
  is_enabled boolean not null default true,
  disabled_by uuid,
  disabled_at timestamptz,
  updated_at timestamptz not null default now()
);

create table public.user_permission_overrides (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null references public.profiles (id) on delete cascade,
  permission_key text not null references public.permissions (key) on delete cascade,
  mode text not null check (mode in ('GRANT', 'REVOKE')),
  granted_by uuid,
  granted_at timestamptz not null default now(),
  expires_at timestamptz,
  unique (user_id, permission_key)
);

create table public.feature_flags (
  id uuid primary key default gen_random_uuid(),
  key text not null unique,
  name text not null,
  description text,
  is_enabled boolean not null default false,
  category text
);

-- section: permissions-policies
alter table public.permissions enable row level security;
create policy "permissions: signed-in users read" on public.permissions
  for select to authenticated using (true);
create policy "permissions: super admins write" on public.permissions
  for all to authenticated
  using (public.is_super_admin()) with check (public.is_super_admin());
create policy "permissions: active accounts only" on public.permissions
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());

alter table public.user_permission_overrides enable row level security;
create policy "overrides: read own, super admins read all" on public.user_permission_overrides
  for select to authenticated
  using (user_id = auth.uid() or public.is_super_admin());
create policy "overrides: super admins write" on public.user_permission_overrides
  for all to authenticated
  using (public.is_super_admin()) with check (public.is_super_admin());
create policy "overrides: active accounts only" on public.user_permission_overrides
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());

alter table public.feature_flags enable row level security;
create policy "flags: signed-in users read" on public.feature_flags
  for select to authenticated using (true);
create policy "flags: super admins switch" on public.feature_flags
  for update to authenticated
  using (public.is_super_admin()) with check (public.is_super_admin());
create policy "flags: active accounts only" on public.feature_flags
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());

alter table public.role_type_lookup enable row level security;
create policy "role types: signed-in users read" on public.role_type_lookup
  for select to authenticated using (true);
create policy "role types: active accounts only" on public.role_type_lookup
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());

-- section: logs-and-research-tables
create table public.system_logs (
  id uuid primary key default gen_random_uuid(),
  created_at timestamptz not null default now(),
  level text not null,
  category text,
  message text not null,
  metadata jsonb
);

-- The research loop owns these tables' other columns; the app reads them whole.
create table public.autoresearch_program (id bigint generated always as identity primary key, tag text not null);
create table public.autoresearch_nights (id bigint generated always as identity primary key, tag text not null);
create table public.autoresearch_attempts (
  id bigint generated always as identity primary key, tag text not null, attempt integer not null);
create table public.autoresearch_candidates (
  id bigint generated always as identity primary key, tag text not null, attempt integer not null);
create table public.autoresearch_trades (
  id bigint generated always as identity primary key, tag text not null, attempt integer not null);

-- section: logs-and-research-policies
alter table public.system_logs enable row level security;
create policy "logs: super admins read" on public.system_logs
  for select to authenticated using (public.is_super_admin());
create policy "logs: active accounts only" on public.system_logs
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());

alter table public.autoresearch_program enable row level security;
create policy "research: super admins read" on public.autoresearch_program
  for select to authenticated using (public.is_super_admin());
create policy "research: active accounts only" on public.autoresearch_program
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());
alter table public.autoresearch_nights enable row level security;
create policy "research: super admins read" on public.autoresearch_nights
  for select to authenticated using (public.is_super_admin());
create policy "research: active accounts only" on public.autoresearch_nights
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());
alter table public.autoresearch_attempts enable row level security;
create policy "research: super admins read" on public.autoresearch_attempts
  for select to authenticated using (public.is_super_admin());
create policy "research: active accounts only" on public.autoresearch_attempts
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());
alter table public.autoresearch_candidates enable row level security;
create policy "research: super admins read" on public.autoresearch_candidates
  for select to authenticated using (public.is_super_admin());
create policy "research: active accounts only" on public.autoresearch_candidates
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());
alter table public.autoresearch_trades enable row level security;
create policy "research: super admins read" on public.autoresearch_trades
  for select to authenticated using (public.is_super_admin());
create policy "research: active accounts only" on public.autoresearch_trades
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());

-- section: beta-testing-tables
create table public.qa_test_results (
  id uuid primary key default gen_random_uuid(),
  app_identifier text not null,
  test_plan_id text not null,
  tester_id uuid not null references public.profiles (id) on delete cascade,
  device_model text,
  os_version text,
  app_version text,
  started_at timestamptz not null default now(),
  completed_at timestamptz,
  status text not null default 'in_progress',
  created_at timestamptz not null default now()
);

create table public.qa_test_item_results (
  id uuid primary key default gen_random_uuid(),
  test_result_id uuid not null references public.qa_test_results (id) on delete cascade,
  item_id text not null,
  section_id text,
  section_title text,
  item_description text,
  status text not null default 'pending',
  notes text,
  voice_memo_url text,
  screenshot_urls text[],
  updated_at timestamptz not null default now(),
  created_at timestamptz not null default now(),
  admin_response text,
  admin_responded_at timestamptz,
  admin_responded_by uuid,
  is_flagged boolean not null default false,
  flagged_reason text,
  flagged_at timestamptz,
  flagged_by uuid,
  is_resolved boolean not null default false,
  resolved_at timestamptz,
  resolved_by uuid,
  unique (test_result_id, item_id)
);

create table public.qa_messages (
  id uuid primary key default gen_random_uuid(),
  item_result_id uuid not null references public.qa_test_item_results (id) on delete cascade,
  sender_id uuid not null,
  sender_role text not null check (sender_role in ('tester', 'admin')),
  sender_name text,
  message text not null,
  attachments jsonb,
  read_at timestamptz,
  created_at timestamptz not null default now()
);

-- section: beta-testing-policies
alter table public.qa_test_results enable row level security;
create policy "runs: tester owns, admins read" on public.qa_test_results
  for select to authenticated using (tester_id = auth.uid() or public.is_admin());
create policy "runs: tester writes own" on public.qa_test_results
  for insert to authenticated with check (tester_id = auth.uid());
create policy "runs: tester updates own" on public.qa_test_results
  for update to authenticated
  using (tester_id = auth.uid()) with check (tester_id = auth.uid());
create policy "runs: active accounts only" on public.qa_test_results
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());

-- An item belongs to the tester of its run; reviewed items stay for the record.
create or replace function public.qa_is_own_run(run uuid) returns boolean
language sql stable security definer set search_path = public as $$
  select exists (select 1 from public.qa_test_results r where r.id = run and r.tester_id = auth.uid())
$$;
revoke all on function public.qa_is_own_run(uuid) from public;
grant execute on function public.qa_is_own_run(uuid) to authenticated;

alter table public.qa_test_item_results enable row level security;
create policy "items: tester of the run or admins read" on public.qa_test_item_results
  for select to authenticated using (public.is_admin() or public.qa_is_own_run(test_result_id));
create policy "items: tester of the run or admins add" on public.qa_test_item_results
  for insert to authenticated with check (public.is_admin() or public.qa_is_own_run(test_result_id));
create policy "items: tester of the run or admins edit" on public.qa_test_item_results
  for update to authenticated
  using (public.is_admin() or public.qa_is_own_run(test_result_id))
  with check (public.is_admin() or public.qa_is_own_run(test_result_id));
create policy "items: admins, or the tester before a review, delete" on public.qa_test_item_results
  for delete to authenticated
  using (public.is_admin() or (public.qa_is_own_run(test_result_id)
    and admin_response is null and admin_responded_at is null and not is_flagged and not is_resolved));
create policy "items: active accounts only" on public.qa_test_item_results
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());

alter table public.qa_messages enable row level security;
create policy "messages: participants read" on public.qa_messages
  for select to authenticated
  using (public.is_admin() or exists (
    select 1 from public.qa_test_item_results i
    where i.id = item_result_id and public.qa_is_own_run(i.test_result_id)));
create policy "messages: participants write as themselves" on public.qa_messages
  for insert to authenticated
  with check (sender_id = auth.uid() and (public.is_admin() or exists (
    select 1 from public.qa_test_item_results i
    where i.id = item_result_id and public.qa_is_own_run(i.test_result_id))));
create policy "messages: participants mark read" on public.qa_messages
  for update to authenticated
  using (public.is_admin() or exists (
    select 1 from public.qa_test_item_results i
    where i.id = item_result_id and public.qa_is_own_run(i.test_result_id)));
create policy "messages: active accounts only" on public.qa_messages
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());

-- section: beta-testing-review-trigger
create or replace function public.qa_items_keep_review() returns trigger
language plpgsql security definer set search_path = public as $$
begin
  if public.is_admin() or auth.uid() is null then
    return new;
  end if;
  if tg_op = 'INSERT' then
    new.admin_response := null; new.admin_responded_at := null; new.admin_responded_by := null;
    new.is_flagged := false; new.flagged_reason := null; new.flagged_at := null; new.flagged_by := null;
    new.is_resolved := false; new.resolved_at := null; new.resolved_by := null;
    return new;
  end if;
  -- A reviewed item stays as the reviewer saw it. The tester's update, an
  -- upsert's included, is skipped rather than refused, so the app's sync
  -- counts the row as delivered instead of sending it again on every pass.
  if old.admin_response is not null or old.admin_responded_at is not null or old.is_flagged or old.is_resolved then
    return null;
  end if;
  new.admin_response := old.admin_response; new.admin_responded_at := old.admin_responded_at;
  new.admin_responded_by := old.admin_responded_by; new.is_flagged := old.is_flagged;
  new.flagged_reason := old.flagged_reason; new.flagged_at := old.flagged_at; new.flagged_by := old.flagged_by;
  new.is_resolved := old.is_resolved; new.resolved_at := old.resolved_at; new.resolved_by := old.resolved_by;
  return new;
end $$;

create trigger qa_items_keep_review before insert or update on public.qa_test_item_results
  for each row execute function public.qa_items_keep_review();

-- section: beta-testing-sender-trigger
create or replace function public.qa_messages_sender_role() returns trigger
language plpgsql security definer set search_path = public as $$
begin
  if tg_op = 'INSERT' then
    new.sender_id := auth.uid();
    new.sender_role := case when public.is_admin() then 'admin' else 'tester' end;
    -- The name shown with the message is the sender's own, never the client's.
    new.sender_name := (
      select coalesce(nullif(btrim(concat_ws(' ', p.first_name, p.last_name)), ''), nullif(btrim(p.username), ''))
      from public.profiles p where p.id = auth.uid());
    return new;
  end if;
  new.id := old.id; new.item_result_id := old.item_result_id; new.sender_id := old.sender_id;
  new.sender_role := old.sender_role; new.sender_name := old.sender_name; new.message := old.message;
  new.attachments := old.attachments; new.created_at := old.created_at;
  return new;
end $$;

create trigger qa_messages_sender_role before insert or update on public.qa_messages
  for each row execute function public.qa_messages_sender_role();

-- section: storage
insert into storage.buckets (id, name, public) values
  ('avatars', 'avatars', true), ('qa-testing', 'qa-testing', false), ('ticker-logos', 'ticker-logos', true)
on conflict (id) do nothing;

create policy "avatars: owner writes own folder" on storage.objects
  for insert to authenticated
  with check (bucket_id = 'avatars' and (storage.foldername(name))[1] = lower(auth.uid()::text));
create policy "avatars: owner reads own folder" on storage.objects
  for select to authenticated
  using (bucket_id = 'avatars' and (storage.foldername(name))[1] = lower(auth.uid()::text));
create policy "avatars: owner replaces and removes own" on storage.objects
  for delete to authenticated
  using (bucket_id = 'avatars' and (storage.foldername(name))[1] = lower(auth.uid()::text));

create policy "qa media: uploader's folder" on storage.objects
  for insert to authenticated
  with check (bucket_id = 'qa-testing' and lower((storage.foldername(name))[1]) = lower(auth.uid()::text));
create policy "qa media: uploader and admins read" on storage.objects
  for select to authenticated
  using (bucket_id = 'qa-testing'
         and (lower((storage.foldername(name))[1]) = lower(auth.uid()::text) or public.is_admin()));

create policy "storage: active accounts only" on storage.objects
  as restrictive for all to authenticated
  using (public.is_active_user()) with check (public.is_active_user());

-- section: realtime
alter publication supabase_realtime add table
  public.profiles, public.user_permission_overrides, public.permissions,
  public.qa_test_item_results, public.qa_messages, public.autoresearch_attempts, public.autoresearch_nights;

-- section: schwab-refresh-tokens
-- The broker's refresh token of each user's Schwab connection, kept by the
-- back end's Schwab functions alone: sealed with a key derived from the
-- Schwab client secret, with the instant the broker issued it (its seven days
-- count from there). A row without a token is a connection the broker ended.
-- No request role of the app may touch it: nothing is granted to anon or
-- authenticated, and row level security is on without a policy for them; the
-- functions work on it as the service role.
create table public.schwab_refresh_tokens (
  user_id uuid primary key references auth.users (id) on delete cascade,
  sealed_token text,
  issued_at timestamptz not null,
  updated_at timestamptz not null default now()
);
alter table public.schwab_refresh_tokens enable row level security;
revoke all on public.schwab_refresh_tokens from public, anon, authenticated;
grant select, insert, update, delete on public.schwab_refresh_tokens to service_role;
