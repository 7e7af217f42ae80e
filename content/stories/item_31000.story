// The First Lamp.
BG night  MES_BG desk  BGM 10  FADE_IN  SKIP_ON
NAME 0 Ombry  CHR 0 ombry
WAIT 1

>Legend | Before the Vale had a name, a small star fell on the hill and lay there shivering.
POS Ombry CENTER
>Ombry | You are a long way from home. Shall I throw you back?
>Legend | The star said no. Up there it was one of millions, and nobody had ever noticed it.
ICON Ombry 4
>Ombry | I know a place where you would be the only one.

SE 10  BG deep
>Legend | Ombry dug for a year and a day, with the star under one arm.
>Ombry | Here. All this dark is yours. I ask only that you send a little light upstairs.
BGM 11  SE 25
>Legend | That night every window in the valley shone, and the star heard people say how lovely it was.
>Ombry | It will burn for as long as somebody comes down now and then to tell it so.

END:
SKIP_OFF
>info | The tablet crumbles at one corner. Something was hidden inside!
BGM_OUT 1  FADE_OUT  WAIT 1
#END
