# The splash screen and the logo screen. Scripts have no game clock, so both
# wait by counting their frames in "on_update".
require('data/scripts/common.rb')

def splash_on_load
  apply_player_settings
  music_play('data/music/calm_loop.ogg')
  $splash_frames = 0
end

def splash_frame
  $splash_frames += 1
  splash_done if $splash_frames == 150
end

# The logo screen while the main menu's resources load.
def splash_done
  call_functor('preload')
end

def logo_on_load
  $logo_frames = 0
end

def logo_frame
  $logo_frames += 1
  logo_done if $logo_frames == 400
end

def logo_done
  call_functor('preload_main')
end
