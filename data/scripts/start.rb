# The splash screen and the logo screen. Scripts have no game clock, so the
# splash waits by counting its frames in "on_update"; the logo screen waits
# for the player, as its caption says.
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

def logo_done
  call_functor('preload_main')
end
