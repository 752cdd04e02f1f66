-- The Google tokens are their owner's alone. Run as the database owner after
-- the schema, with Ada (a plain user, Google linked) and Bob (an
-- administrator) signed up; it raises an error where the rule does not hold
-- and changes nothing.
begin;
set local role authenticated;
select set_config('request.jwt.claim.sub', '0000000b-0000-4000-8000-000000000000', true); -- Bob
do $$
begin
  if not exists (select 1 from public.profiles where id = '0000000a-0000-4000-8000-000000000000') then
    raise exception 'an administrator reads every profile';
  end if;
  if exists (select 1 from public.profiles p
             where to_jsonb(p) ?| array['google_access_token', 'google_refresh_token']) then
    raise exception 'a profile row carries Google tokens';
  end if;
  if exists (select 1 from public.google_credentials where user_id <> auth.uid()) then
    raise exception 'an administrator read another user''s Google tokens';
  end if;
  update public.google_credentials set google_access_token = 'changed'
    where user_id = '0000000a-0000-4000-8000-000000000000';
  if found then
    raise exception 'an administrator changed another user''s Google tokens';
  end if;
end $$;
rollback;

begin;
set local role authenticated;
select set_config('request.jwt.claim.sub', '0000000a-0000-4000-8000-000000000000', true); -- Ada
do $$
begin
  if not exists (select 1 from public.google_credentials
                 where user_id = auth.uid() and google_refresh_token is not null) then
    raise exception 'the owner reads their own Google tokens';
  end if;
end $$;
rollback;
