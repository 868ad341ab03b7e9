# A joiner who has typed the host's address is told at once when that host dies in the match, wins it, and gets the hall
# back. No server.
source "$(dirname "$0")/../support/processes.sh"
source "$(dirname "$0")/../support/lan.sh"

start_lan_game ann
start_lan_game bo --size 2520x1080
open_lan
tell ann 'tap Host/Choose' 'until Chair0/Card'
address=$(tell ann tree | grep -o '127\.0\.0\.1:[0-9]*')
tell bo 'tap Join/Choose' 'tap ByAddress' 'tap Form/Field' "type $address" 'shot address.png' 'tap Form/Connect'
play_until Room
tell bo 'tap Chair1/Ready'
play_until UIGame
both 'wait 1'

crash ann
tell bo 'until UISimpleMsg 15' 'expect UISimpleMsg so you win' 'shot lost.png' 'until UIGameSettle 30' 'wait 1' \
    'expect UIGameSettle Victory' 'wait 5' 'tap UIGameSettle/Continue' 'gone UIGame' \
    'until UIGameOverGrading/Continue' 'wait 1' 'tap UIGameOverGrading/Continue' 'until UIHall 30' \
    'tap UIHall/LanTest' 'until UILAN'
quit bo
