@echo off
rem The demo on Windows, from the unzipped folder: converts the example level,
rem shows the demo world's sprites as a PNG sheet and builds the demo world
rem with Vorpane, the packer (squish92) and the stand-in build command
rem (examples\demo\build.bat), through cmd, the command interpreter COMSPEC
rem names. Everything it makes stays in demo-world\, made afresh on every run;
rem it ends with the next steps.
setlocal
rem Started from Explorer (its command line names this file in full), the
rem console window would close as soon as the demo ends: it waits for a key.
set double_clicked=
set "cmdline=%cmdcmdline%"
if not defined cmdline goto start
set "cmdline=%cmdline:"=%"
call set "rest=%%cmdline:%~f0=%%"
if /i not "%rest%"=="%cmdline%" set double_clicked=1
:start
set "top=%~dp0"
set "top=%top:~0,-1%"
set "world=%top%\demo-world"
rem The programs' folder first on PATH: cmd finds squish92 and the world
rem builder's other commands there.
set "PATH=%top%;%PATH%"

rem cmd's own commands are checked by what they leave, the programs by
rem ERRORLEVEL: not every cmd sets it for its own commands, and not every cmd
rem takes || from the command just run.
if exist "%world%\" rmdir /s /q "%world%"
mkdir "%world%"
if not exist "%world%\" goto failed
for %%f in (examples\level\LEVEL1.9XZ examples\demo\DEMO.WLD examples\demo\demo.d32
            examples\demo\intro.dat examples\demo\title.9xz examples\demo\build.bat) do (
  copy /y "%top%\%%f" "%world%\" >nul
  if not exist "%world%\%%~nxf" goto failed
)
cd /d "%world%"

echo.
echo The programs are in %top%.
echo The demo works in its folder demo-world, with the programs' folder on PATH;
echo the world builder runs its commands through cmd, which COMSPEC names.

echo.
echo === The level converter ===
echo.
echo ^> ZAMBRIL LEVEL1.9XZ
ZAMBRIL LEVEL1.9XZ
if errorlevel 1 goto failed
for %%f in (LEVEL1.LVL) do echo LEVEL1.LVL: %%~zf bytes

echo.
echo === The sprites ===
echo.
echo ^> graphsheet export demo.d32 demo-sprites.png --size 32 --scale 4
graphsheet export demo.d32 demo-sprites.png --size 32 --scale 4
if errorlevel 1 goto failed

echo.
echo === The world builder ===
echo.
echo ^> type DEMO.WLD
type DEMO.WLD
echo.
echo ^> Vorpane DEMO build
Vorpane DEMO build
if errorlevel 1 goto failed
echo.
echo Left behind: the temporary files are gone (the packed world DEMO.$$$ among
echo them; a line NODL in DEMO.WLD keeps them), the build include os.h stays.
echo.
echo ^> dir /b
dir /b
echo.
echo ^> type os.h
type os.h

echo.
echo === What was made ===
echo Everything is in demo-world (made afresh on every run of demo.bat):
echo   demo-world\LEVEL1.LVL          the level, converted from LEVEL1.9XZ
echo   demo-world\demo-sprites.png    the world's four sprites, four times their size
echo   demo-world\os.h                the world's build include
echo.
echo === Next steps ===
echo In a Command Prompt, with the programs on PATH:
echo   set "PATH=%top%;%%PATH%%"
echo   cd /d "%world%"
echo Open the sprites in the editor (F1 shows the keys, Esc leaves):
echo   sprite32 demo.d32
echo Convert a level (writes LEVEL1.LVL):
echo   ZAMBRIL LEVEL1.9XZ
echo Rebuild the world after a change, e.g. after adding the line PLAY LEVEL1.LVL
echo to DEMO.WLD or saving the sprites:
echo   Vorpane DEMO build
echo Make a world of your own: "Your first world" in README.md.
if defined double_clicked pause
exit /b 0

:failed
echo demo: the step above failed 1>&2
if defined double_clicked pause
exit /b 1
