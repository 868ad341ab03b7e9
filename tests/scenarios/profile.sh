# One profile through a purchase, restarts, a server that dies during a match, and a second device.
source "$(dirname "$0")/../support/processes.sh"
source "$(dirname "$0")/../support/rooms.sh"

profile() {
    tell "$1" 'get PlayerData_'{name,level,exp,playerGold,playerCoupon,gradingLevel,curBallSkin,StandingsData_allGameCounts} |
        paste -s
}

enter_hall() {
    start_game "$@"
    signed_in "$1"
    tell "$1" 'until UIHall' 'wait 1'
}

start_server
enter_hall home
tell home 'put PlayerData_playerCoupon 120' 'tap UIHall/Shop' 'wait 0.5' 'tap UIShop/Menu/Balls' 'wait 1.1' \
    'tap Skin5/BuyRect' 'expect UIShop/RightUp/Coupon 30' 'tap Skin5/UsableRect'
bought=$(profile home)
quit home

enter_hall home --seed 2 --fps 60
same "the profile after a restart" "$bought" "$(profile home)"
tell home 'tap UIHall/Shop' 'wait 0.5' 'tap UIShop/Menu/Balls' 'until Skin5/UseRect' 'key Escape down' 'key Escape up' \
    'until UIHall' 'wait 1' 'tap UIHall/Matching' 'autoplay on' 'until UIGame 20' 'wait 5'
crash server
tell home 'until UIGameSettle 900' 'wait 4'
same "matches played" 1 "$(tell home 'get PlayerData_StandingsData_allGameCounts')"
start_server
tell home 'wait 4'
played=$(profile home)
quit home

enter_hall home
same "the profile after the server's death" "$played" "$(profile home)"
# The match may have earned a level, whose rewards cover the hall.
tell home 'open UIAccountBinding' 'wait 0.5' 'tap Center/InputField' 'type ann' \
    'tap "Center/InputField (1)"' 'type opensesame' 'tap UIAccountBinding/Button' 'until UIMessageBox' 'expect UIMessageBox is bound'

enter_hall away
[[ $(profile away) != "$played" ]] || fail "another device's visitor has the same profile"
tell away 'tap OpenMenu' 'wait 0.5' 'tap MOpenUISet' 'wait 0.5' 'tap UISet/SwitchAccount' 'until UILogin/Choices' 'wait 0.5' \
    'shot choices.png' 'tap Choices/Account' 'tap Form/Name' 'type ann' 'tap Form/Password' 'type open' 'shot form.png' \
    'tap Form/Login' 'until UILogin/Notice' 'wait 0.5' 'shot refused.png' 'expect Notice is wrong' 'tap Notice/Sure' \
    'tap Choices/Account' 'tap Form/Password' 'key End down' 'key End up' 'type sesame' 'tap Form/Login' 'until UIHall'
same "the profile on the second device" "$played" "$(profile away)"
tell home 'until UILogin' 'wait 0.5' 'expect UIMessageBox another device' 'shot thrown-out.png'

crash server
tell away 'until UILoading/Spinner' 'shot waiting.png' 'until UIMessageBox 20' 'wait 0.5' 'shot disconnected.png'
quit home
quit away
! grep -r -l -a 'opensesame' "$work" || fail "the password has been stored or logged"
