# The gallery: a won episode's picture can be looked at large; the others
# show the lock.
require('data/scripts/rewards.rb')

def gallery_on_load
  music_play('data/music/calm_loop.ogg')
  reward_episodes.each_index do |index|
    won = episode_won?(index)
    won ? window_enable("thumb_#{index + 1}") : window_disable("thumb_#{index + 1}")
    set_text("caption_#{index + 1}", won ? reward_title(index) : message('gallery_locked', reward_title(index)))
  end
end

def gallery_view(index)
  return unless episode_won?(index)
  window_at('view/picture/image').set('texture', reward_picture(index))
  window_show('view')
end

def gallery_close
  window_hide('view')
end

def gallery_escape
  window_at('view').visible? ? gallery_close : screen_back
end
